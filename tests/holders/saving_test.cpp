/*
 * Exercises saving from memory to the database file and back: timed passes, direct saves, pauses,
 * failed writes, damaged records and a killed process. An island's four records are all stamped
 * with the same number, and the tests read the file through a separate connection to see which
 * stamp a new launch would get. Timed passes finish on a worker, so a test has to drain them
 * before it looks at the file. The last test forks a real child process, because only a kill can
 * show what an interrupted write leaves behind.
 */
#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "base/text_format.h"
#include "base/user_error.h"
#include "engine/scene/engine.h"
#include "holders/save_extension.h"
#include "holders/save_manager.h"
#include "support/log_capture.h"
#include "support/sample_game.h"
#include "support/temp_folder.h"

namespace pluvenna {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr int kNothingStored = -1;

// The manager is given pointers into `game`, so an island must stay at one address while it is
// watched. The default initializer fills `game` before the constructor body hands those pointers
// over.
struct Island : Tracked {
  SavedGame game = SampleGame(3);

  explicit Island(SaveManager& saves) {
    saves.Watch(*this, {&game.slimes, &game.buildings, &game.activities, &game.user});
  }

  // Writes one number into all four records, so that a mixed set would show.
  void Stamp(int number) {
    game.slimes.data.at("0").heart = number;
    game.buildings.data.at("0").useSlimeCount = number;
    game.activities.data.at("0").at("0").useSlimeCount = number;
    game.user.adsCount = number;
  }
};

// The stamp that the next launch would find.
int StoredStamp(const std::filesystem::path& file) {
  // Opens the file afresh, so only what was really written counts, not what the fixture's own
  // settings hold in memory. The user record decides whether anything is stored; the other three
  // must then agree with its number, or the set is a mixture of two saves.
  const StoredSettings settings(file);
  if (!settings.HasKey(DATA::USER)) return kNothingStored;
  using SaveExtension::Load;
  const SavedGame game{Load<ISlimeData>(settings).value(), Load<IBuildingData>(settings).value(),
                       Load<IActivityData>(settings).value(), Load<UserInfoData>(settings).value()};
  EXPECT_EQ(game.slimes.data.at("0").heart, game.user.adsCount);
  EXPECT_EQ(game.buildings.data.at("0").useSlimeCount, game.user.adsCount);
  EXPECT_EQ(game.activities.data.at("0").at("0").useSlimeCount, game.user.adsCount);
  return game.user.adsCount;
}

class Saving : public testing::Test {
 protected:
  int Stored() const { return StoredStamp(file); }

  // Lets game time pass, and then stands still until the worker of any pass is done.
  void Pass(int seconds) {
    // Quarter-second steps: `Pass(6)` runs 24 of them, and `Pass(0)` runs none and only drains the
    // pass under way.
    for (int step = 0; step < 4 * seconds; ++step) engine.Step(0.25f);
    while (saves.PassUnderWay()) {
      std::this_thread::yield();
      // A zero step lets the manager notice that the worker has finished without moving the game
      // clock, so waiting cannot bring the next pass closer.
      engine.Step(0);
    }
  }

  void SaveStamp(int number) {
    island->Stamp(number);
    saves.ServerEndSave();
  }

  // Members are destroyed in reverse order, so the island goes before the engine that owns the
  // manager, and the folder goes last, once nothing uses the database in it.
  TempFolder folder;
  const std::filesystem::path file = folder.Path() / "settings.db";
  StoredSettings settings{file};
  Engine engine;
  SaveManager& saves = engine.Persistent().Add<SaveManager>(settings);
  std::unique_ptr<Island> island = std::make_unique<Island>(saves);
  LogCapture log;
};

TEST_F(Saving, PassesStartWhenAskedAndComeEveryFiveSeconds) {
  Pass(6);
  EXPECT_EQ(Stored(), kNothingStored);

  island->Stamp(1);
  saves.AutoSaveinitialize();
  // The pass has already taken its copy of the records, so this later stamp must not reach the
  // file until the next pass. That is why 1 is expected below, not 2.
  island->Stamp(2);
  Pass(0);
  EXPECT_EQ(Stored(), 1);

  // A second routine would save at once.
  saves.AutoSaveinitialize();
  // The first pass ran at 0 seconds and the next is due at 5: after 4 seconds the old stamp still
  // stands, and after 6 the new one is stored.
  Pass(4);
  EXPECT_EQ(Stored(), 1);
  Pass(2);
  EXPECT_EQ(Stored(), 2);
}

TEST_F(Saving, APauseHoldsBackEveryWriteOfTheIsland) {
  saves.AutoSaveinitialize();
  saves.AutoSaveStop();
  Pass(0);
  Pass(20);
  // The pause covers a direct save too, not just the timed passes.
  SaveStamp(1);
  EXPECT_EQ(Stored(), kNothingStored);

  saves.AutoSaveStart();
  // The routine needs a frame with some time in it to resume; then the drain waits for its write.
  engine.Step(0.01f);
  Pass(0);
  EXPECT_EQ(Stored(), 1);
}

TEST_F(Saving, APassNeverOverwritesANewerDirectSave) {
  island->Stamp(1);
  saves.AutoSaveinitialize();
  // The pass holds stamp 1 when the direct save writes 2. Whichever reaches the file last, the
  // older copy must not win.
  SaveStamp(2);
  Pass(0);
  EXPECT_EQ(Stored(), 2);
}

TEST_F(Saving, NothingIsWrittenWithoutAnIslandOrFromEmptySlots) {
  island.reset();
  saves.AutoSaveinitialize();
  Pass(6);
  saves.AllSaveData();
  EXPECT_FALSE(saves.Save());
  EXPECT_EQ(Stored(), kNothingStored);
}

TEST_F(Saving, AFailedWriteLeavesTheStoredGameAndIsTriedAgain) {
  SaveStamp(1);
  SQLite::Database other(file.string(), SQLite::OPEN_READWRITE);
  // The trigger rejects only the user record. The other three could be written, so finding stamp 1
  // intact in all four shows that a set is stored as a whole or not at all.
  other.exec(
      "CREATE TRIGGER full BEFORE INSERT ON settings WHEN NEW.key = 'DT_User' "
      "BEGIN SELECT RAISE(ABORT, 'disk is full'); END");
  island->Stamp(2);
  saves.AutoSaveinitialize();
  Pass(0);
  EXPECT_EQ(Stored(), 1);
  EXPECT_THAT(log.Text(), HasSubstr("disk is full"));

  other.exec("DROP TRIGGER full");
  Pass(6);
  EXPECT_EQ(Stored(), 2);
}

TEST_F(Saving, ADamagedOrMissingSlotFallsBackToTheLastSetThatLoaded) {
  EXPECT_FALSE(SaveExtension::LoadGame(settings));
  SaveStamp(1);
  // Saving alone does not make a fallback; this successful load is what makes stamp 1 the set to
  // return to.
  ASSERT_TRUE(SaveExtension::LoadGame(settings));

  for (const std::string key : kSaveSlotKeys) {
    // Damages one slot at a time, once with empty text and once with JSON cut short. The three
    // healthy slots hold stamp 2, yet the whole set goes back to 1, is written back to the file,
    // and the bad text is kept under the slot's key plus `.damaged`.
    for (const std::string text : {"", "{\"half"}) {
      SaveStamp(2);
      settings.SetString(key, text);
      EXPECT_EQ(SaveExtension::LoadGame(settings).value().user.adsCount, 1) << key;
      EXPECT_EQ(Stored(), 1);
      EXPECT_EQ(settings.GetString(key + ".damaged", "absent"), text);
      EXPECT_THAT(log.Text(), HasSubstr("damaged (" + key));
    }
  }

  // Even with all four slots gone, the fallback still supplies a game.
  for (const char* key : kSaveSlotKeys) settings.DeleteKey(key);
  EXPECT_TRUE(SaveExtension::LoadGame(settings));
}

TEST_F(Saving, WithNoGoodSetTheLoadNamesTheFolderAndWritesNothing) {
  SaveStamp(1);
  // No load has succeeded here, so there is no fallback. The load must throw and leave the
  // remaining records as they are, without setting a damaged copy aside.
  settings.DeleteKey(DATA::USER);
  const auto namesTheFolder = ThrowsMessage<UserError>(HasSubstr(folder.Path().string()));
  EXPECT_THAT([&] { SaveExtension::CheckStore(settings); }, namesTheFolder);
  EXPECT_THAT([&] { SaveExtension::LoadGame(settings); }, namesTheFolder);
  EXPECT_THAT(settings.GetString(DATA::SLIME), HasSubstr("ISlimeData"));
  EXPECT_FALSE(settings.HasKey("DT_Slime.damaged"));
}

TEST_F(Saving, AGuestsIdentitySurvivesDamageFromItsFirstSaveOn) {
  EXPECT_FALSE(SaveExtension::LoadGameInfo(settings));
  settings.SetString(DATA::GAME_INFO, "{");
  EXPECT_THROW(SaveExtension::CheckStore(settings), UserError);

  // Unlike the game records, the identity gets its fallback from the save itself, so no load is
  // needed before the damage.
  SaveExtension::SaveGameInfo(settings, {.guestId = "secret"});
  settings.SetString(DATA::GAME_INFO, settings.GetString(DATA::GAME_INFO) + "}");
  EXPECT_EQ(SaveExtension::LoadGameInfo(settings).value().guestId, "secret");
  EXPECT_THAT(log.Text(), testing::Not(HasSubstr("secret")));
}

// A request number that is not one the game could have sent would number the next request wrongly.
TEST_F(Saving, ARequestNumberThatCannotBeTrustedFallsBackToTheLastGoodRecord) {
  SaveExtension::SaveGameInfo(settings, {.requestNumber = 41});
  const std::string good = settings.GetString(DATA::GAME_INFO);
  ASSERT_THAT(good, HasSubstr("\"requestNumber\":41"));
  // Covers a negative number, 2^53 + 1, a number too big for 64 bits, a fraction, a string and
  // null. The largest accepted value is 2^53, checked after the loop; beyond it a double can no
  // longer hold each whole number exactly.
  for (const char* damaged : {"-1", "9007199254740993", "99999999999999999999", "4.5", "\"41\"", "null"}) {
    SCOPED_TRACE(damaged);
    settings.SetString(DATA::GAME_INFO, Replaced(good, "41", damaged));
    EXPECT_EQ(SaveExtension::LoadGameInfo(settings).value().requestNumber, 41);
    EXPECT_THAT(log.Text(), HasSubstr("requestNumber"));
  }
  settings.SetString(DATA::GAME_INFO, Replaced(good, "41", "9007199254740992"));
  EXPECT_EQ(SaveExtension::LoadGameInfo(settings).value().requestNumber, 9007199254740992);
}

// Saves as fast as it can, and writes a byte to `ready` once its first save is done.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& file, int ready) {
  StoredSettings settings(file);
  SaveManager saves(settings);
  Island island(saves);
  for (int number = 0;; ++number) {
    island.Stamp(number);
    saves.ServerEndSave();
    // Only the first save is announced, so the parent never kills a child before the file holds a
    // complete set.
    if (number == 0 && write(ready, "!", 1) != 1) _exit(1);
  }
}

TEST(SavingProcess, KilledAtAnyMomentLeavesAWholeSet) {
  const TempFolder folder;
  const std::filesystem::path file = folder.Path() / "settings.db";
  // The file is kept between rounds, so each child also has to open what the killed one before it
  // left. The delay grows from 0 to 39 * 137 = 5343 microseconds to hit different moments of a
  // save.
  for (int round = 0; round < 40; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveUntilKilled(file, ready[1]);

    // With the parent's copy of the write end closed, a child that dies early makes the read
    // return 0 instead of blocking forever.
    close(ready[1]);
    char byte = 0;
    EXPECT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    std::this_thread::sleep_for(round * 137us);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_NE(StoredStamp(file), kNothingStored);
  }
}

}  // namespace
}  // namespace pluvenna
