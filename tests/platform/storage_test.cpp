/*
 * Tests the settings store and the data folder against real files. Settings change in memory and
 * reach the file only on a flush, so the tests open a second store on the same file to see what
 * was kept. A full disk is imitated with a limit on file size, and damaged files and a folder
 * already in use must be refused with a message for the user.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "base/files.h"
#include "base/user_error.h"
#include "platform/data_folder.h"
#include "platform/stored_settings.h"
#include "support/temp_folder.h"

namespace pluvenna {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

// While it lives, no file of this process can grow past a small size.
class FullDisk {
 public:
  // Going over the limit raises SIGXFSZ, which would end the process by default. With the signal
  // ignored, the write fails with an error instead, as on a full disk.
  FullDisk() : oldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &oldLimit);
    // Only the soft limit drops, to 64 KiB. The hard limit stays, because an ordinary process
    // could not raise it again in the destructor.
    const rlimit small{.rlim_cur = 64 << 10, .rlim_max = oldLimit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &oldLimit);
    std::signal(SIGXFSZ, oldHandler);
  }

 private:
  void (*oldHandler)(int);
  rlimit oldLimit{};
};

class StoredSettingsTest : public testing::Test {
 protected:
  TempFolder folder;
  fs::path file = folder.Path() / "settings.db";
};

TEST_F(StoredSettingsTest, KeepsWhatWasFlushedAndNothingBeforeThat) {
  // The explicit length keeps the zero byte, which would otherwise end the string. The quote, the
  // dashes and the invalid UTF-8 byte must all come back unchanged.
  const std::string bytes("'; --\0\xff", 7);
  StoredSettings settings(file);
  settings.SetString("gone", "soon");
  settings.Flush();
  settings.SetString("text", bytes);
  settings.SetString("empty", "");
  settings.SetInt("number", -7);
  settings.DeleteKey("gone");
  EXPECT_FALSE(StoredSettings(file).HasKey("text"));

  ASSERT_TRUE(settings.Flush());
  const StoredSettings reopened(file);
  EXPECT_EQ(reopened.GetString("text"), bytes);
  // A stored empty string is a value, so the fallback is not used; reading text as a number does
  // give the fallback.
  EXPECT_EQ(reopened.GetString("empty", "fallback"), "");
  EXPECT_EQ(reopened.GetInt("number"), -7);
  EXPECT_EQ(reopened.GetInt("text", 3), 3);
  EXPECT_EQ(reopened.GetString("gone", "fallback"), "fallback");
}

TEST_F(StoredSettingsTest, AFailedFlushStoresNothingAndIsMadeUpForByTheNext) {
  StoredSettings settings(file);
  settings.SetString("a", "old");
  settings.Flush();
  settings.SetString("a", "new");
  // At 1 MiB this value cannot fit under the limit. The small change to `a` could, so finding its
  // old value shows that a flush is all or nothing.
  settings.SetString("b", std::string(1 << 20, 'x'));
  {
    const FullDisk full;
    EXPECT_FALSE(settings.Flush());
  }
  EXPECT_EQ(StoredSettings(file).GetString("a"), "old");

  // Nothing is set again: the failed flush kept its changes for this one.
  EXPECT_TRUE(settings.Flush());
  EXPECT_EQ(StoredSettings(file).GetString("a"), "new");
}

TEST_F(StoredSettingsTest, RefusesADamagedFileAndLeavesItAlone) {
  const std::string garbage(8192, '?');
  WriteFileAtomically(file, garbage);
  EXPECT_THAT([&] { StoredSettings{file}; }, ThrowsMessage<UserError>(HasSubstr(file.string())));
  EXPECT_EQ(ReadFile(file), garbage);
}

TEST(DataFolderTest, IsPrivateAndServesOneGameAtATime) {
  const TempFolder parent;
  const fs::path path = parent.Path() / "share/game";
  {
    // Holds the folder until the end of the scope. A second one fails meanwhile, and opening
    // succeeds again right after the scope ends.
    const DataFolder first(path);
    EXPECT_EQ(status(path).permissions(), fs::perms::owner_all);
    EXPECT_THAT([&] { DataFolder{path}; }, ThrowsMessage<UserError>(HasSubstr("Another Pluvenna")));
  }
  EXPECT_NO_THROW(DataFolder{path});
  EXPECT_THAT([&] { DataFolder{path / "lock/below"}; }, ThrowsMessage<UserError>(HasSubstr("Cannot write")));
}

TEST(DataFolderTest, EachServerHasItsOwnDefaultBesideTheOthers) {
  const fs::path embedded = DefaultDataFolder();
  const fs::path remote = DefaultDataFolder("https://example.com/../game");
  EXPECT_NE(remote, embedded);
  // A different port means a different folder, while a slash at the end does not. The `..` in the
  // address must not climb out of the common parent.
  EXPECT_NE(remote, DefaultDataFolder("https://example.com:8443/../game"));
  EXPECT_EQ(remote, DefaultDataFolder("https://example.com/../game/"));
  EXPECT_EQ(remote.parent_path(), embedded.parent_path());
}

}  // namespace
}  // namespace pluvenna
