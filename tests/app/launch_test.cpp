// Bad input and missing things, tried on the real program.
#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>
#include <map>

#include "base/assets.h"
#include "platform/data_folder.h"
#include "player/player.h"
#include "real_game.h"

namespace pluvenna {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Each test spoils one thing, such as an option, the environment, an asset or a saved file, and
// then has ExpectRefusal start the real program on it. The last test is the exception: there the
// game must run in spite of what is missing.
class LaunchTest : public testing::Test {
 protected:
  // The Player is a temporary, destroyed at the end of this statement, so it is gone before a test
  // starts the real game on the same folder.
  LaunchTest() { Player({.fixture = "rich", .dataFolder = data.Path()}); }

  // One line that holds the advice, a failing exit, and the saved game as it was.
  void ExpectRefusal(const RealGame::Launch& launch, const std::string& advice) {
    SCOPED_TRACE(advice);
    // Taken anew at each call, after the test has done its damage. A launch that repaired or
    // replaced a damaged file would therefore show up as a change.
    const auto before = SavedFiles();
    RealGame game(data.Path(), launch);
    EXPECT_EQ(game.Wait(), EXIT_FAILURE);
    const std::string errors = game.Errors();
    EXPECT_THAT(errors, HasSubstr(advice));
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_THAT(ChangedFiles(before, SavedFiles()), testing::IsEmpty());
  }

  // Named, so that a failure says which.
  static std::vector<std::string> ChangedFiles(const std::map<fs::path, std::optional<std::string>>& before,
                                               const std::map<fs::path, std::optional<std::string>>& after) {
    // Two passes are needed: the first finds new and altered files, the second those that are
    // gone. In the first, `contains` has to come before `at`, which throws for a file that is not
    // there.
    std::vector<std::string> changed;
    for (const auto& [file, bytes] : after) {
      if (!before.contains(file) || before.at(file) != bytes) changed.push_back(file.filename());
    }
    for (const auto& [file, bytes] : before) {
      if (!after.contains(file)) changed.push_back(file.filename().string() + " (removed)");
    }
    return changed;
  }

  std::map<fs::path, std::optional<std::string>> SavedFiles() const {
    std::map<fs::path, std::optional<std::string>> files;
    for (const fs::path& file : fs::recursive_directory_iterator(data.Path())) {
      // The walk also yields folders. ReadFile gives nothing for those, so a folder that a refused
      // launch adds or removes counts as a change too. Logs are left out, since a refused launch
      // may write one.
      if (file.extension() != ".log") files[file] = ReadFile(file);
    }
    return files;
  }

  TempFolder data;
  // For whatever a test needs besides the saved game. Kept apart from `data`, it cannot appear
  // among the changed files.
  TempFolder elsewhere;
};

TEST_F(LaunchTest, ABadOptionIsRefused) {
  ExpectRefusal({{"--colour"}}, "--help");
  // RealGame puts these arguments after its own, so the option stands last and has no value to
  // take.
  ExpectRefusal({{"--server"}}, "--help");
  ExpectRefusal({{"--server", "ftp://127.0.0.1/"}}, "http://");
  for (const char* size : {"540", "0x0", "-540x960", "540x99999999999", "540x960x2"}) {
    ExpectRefusal({{"--size", size}}, "such as 540x960");
  }
}

TEST_F(LaunchTest, AMissingDisplayOrDriverIsNamed) {
  ExpectRefusal({.environment = {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"}},
                "set DISPLAY");
  // Follows the `offscreen` that RealGame sets for the same variable. SDL's dummy driver does
  // start, but offers no OpenGL.
  ExpectRefusal({.environment = {"SDL_VIDEODRIVER=dummy"}}, "OpenGL ES 3.0");
}

TEST_F(LaunchTest, AMissingFontIsNamedWithItsPackage) {
  // Lists no font folder, so fontconfig finds no font at all. Its cache goes to the temporary
  // folder too.
  const fs::path noFonts = elsewhere.Path() / "fonts.conf";
  WriteFileAtomically(
      noFonts, fmt::format("<fontconfig><cachedir>{}</cachedir></fontconfig>", elsewhere.Path().string()));
  ExpectRefusal({.environment = {"FONTCONFIG_FILE=" + noFonts.string()}}, "fonts-nanum");
}

// Before any window opens: the advice does not depend on the display, the driver or the threads that the
// window starts, and here there is no display to be had.
TEST_F(LaunchTest, AMissingOrDamagedAssetStopsTheLaunchEvenIfItIsNeededOnlyLater) {
  const fs::path program = elsewhere.Path() / "pluvenna";
  const fs::path assets = elsewhere.Path() / "assets";
  fs::copy(BuiltFile("pluvenna"), program);
  const RealGame::Launch launch{.environment = {"SDL_VIDEODRIVER=dummy"}, .program = program};
  ExpectRefusal(launch, "reinstall");

  // From here on the assets are complete but for one at a time. Each is put back before the next
  // is taken, so a refusal can only be about the asset it must name.
  fs::copy(AssetPath(""), assets, fs::copy_options::recursive);
  for (const char* asset :
       {"balance/store.json", "deployment.json", "shaders/water.glsl", "sprites/cup.svg"}) {
    fs::remove(assets / asset);
    ExpectRefusal(launch, asset);
    fs::copy(AssetPath(asset), assets / asset);
  }
  // These are present but cut short, which a mere check for existence would let pass.
  for (const char* asset : {"balance/store.json", "deployment.json"}) {
    WriteFileAtomically(assets / asset, "{");
    ExpectRefusal(launch, asset);
    WriteFileAtomically(assets / asset, ReadAsset(asset));
  }
}

TEST_F(LaunchTest, ADataFolderThatIsUnwritableOrInUseIsRefused) {
  // Not even root can make a folder inside a file.
  ExpectRefusal({{"--data-dir", (data.Path() / "settings.db/folder").string()}}, "Cannot write");
  // Held until the test ends, so the launch below finds the folder taken.
  const DataFolder inUse(data.Path());
  ExpectRefusal({}, "Another Pluvenna");
}

TEST_F(LaunchTest, ASaveThatCannotBeWrittenIsRefused) {
  if (geteuid() == 0) GTEST_SKIP() << "Root may write any file";
  // Replaces all permission bits. The file stays readable, which the comparison in ExpectRefusal
  // needs.
  fs::permissions(data.Path() / "settings.db", fs::perms::owner_read);
  ExpectRefusal({}, "make that file writable");
}

TEST_F(LaunchTest, ADamagedDatabaseIsLeftAsItIs) {
  // The first database is still damaged when the second gets its turn, so the order matters: with
  // both damaged, the one line of advice must name settings.db.
  for (const char* database : {"server/server.db", "settings.db"}) {
    ASSERT_TRUE(fs::exists(data.Path() / database));
    WriteFileAtomically(data.Path() / database, std::string(5000, 'x'));
    ExpectRefusal({}, database);
  }
}

TEST_F(LaunchTest, WithNoSoundDeviceAndNoLogTheGameRunsUntilItIsAskedToEnd) {
  // A folder in the log's place keeps the log from being opened, even for root.
  fs::create_directory(data.Path() / "pluvenna.log");
  RealGame game(data.Path(), {.environment = {"ALSOFT_DRIVERS=oss", "ALSOFT_LOGLEVEL=0"}});
  EXPECT_TRUE(game.RunsUntil([&] { return game.SecondsLived() > 0.5; }));
  // An ordinary exit: the signal is handled, where a process that it killed would not report
  // success.
  EXPECT_EQ(game.End(SIGTERM), EXIT_SUCCESS);
  EXPECT_THAT(game.Errors(), HasSubstr("silent"));
  EXPECT_THAT(game.Errors(), HasSubstr("without a log"));
}

}  // namespace
}  // namespace pluvenna
