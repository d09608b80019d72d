// The game killed at random moments. Each repeat picks new ones, so --gtest_repeat=50 makes 200 kills of each
// kind.
#include <gtest/gtest.h>

#include <csignal>

#include "base/random.h"
#include "core/game_manager.h"
#include "player/player.h"
#include "real_game.h"
#include "services/security_manager.h"
#include "support/log_capture.h"

namespace pluvenna {
namespace {

namespace fs = std::filesystem;

constexpr int kKilled = 128 + SIGKILL;
// The five seconds between two saves, and the frames that a save takes when each is as long as can be.
constexpr double kMostSecondsLost = 7;

class KillTest : public testing::Test {
 protected:
  // The heart timer of a slime that is in no hurry is a meter of the time that the saved game has lived.
  static float& Meter() { return GameManager::Instance->mSlime.data.at(KeyOf(0)).heartTimer; }

  void Prepare(const std::string& fixture) {
    Player player({.startOnIsland = true, .fixture = fixture, .dataFolder = data.Path()});
    GameManager::Instance->SlimeCreate(0);
    Meter() = 1000;
    memberId = SecurityManager::Instance->mGameInfoData.memberId;
    player.GetGame().engine.AnnounceQuit();
  }

  void KillAfter(ChildProcess& game, float seconds) {
    const auto moment = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    game.RunsUntil([&] { return std::chrono::steady_clock::now() > moment; });
    EXPECT_EQ(game.End(SIGKILL), kKilled);
    EXPECT_EQ(game.Errors(), "");
  }

  // Starts a copy, so that the next victim finds the folder just as the kill left it.
  void InspectRemains(const std::function<void()>& inspect = {}) {
    const TempFolder copy;
    fs::copy(data.Path(), copy.Path(), fs::copy_options::recursive);
    const LogCapture complaints(LogLevel::Warning);
    const Player player({.startOnIsland = true, .dataFolder = copy.Path()});
    EXPECT_EQ(complaints.Text(), "");
    EXPECT_TRUE(GameManager::Online());
    EXPECT_TRUE(memberId.empty() || SecurityManager::Instance->mGameInfoData.memberId == memberId);
    if (inspect) inspect();
  }

  float SavedMeter() {
    float reading = 0;
    InspectRemains([&] { reading = Meter(); });
    return reading;
  }

  // The script player runs many times faster than life, so its kills fall among purchases, claims and saves.
  void KillTheMonkeyAfter(float seconds) {
    const TempFolder scripts;
    WriteFileAtomically(scripts.Path() / "script", "monkey 1000000");
    ChildProcess game(BuiltFile("pluvenna-play"),
                      {"--start", "island", "--seed", std::to_string(random.Next()), "--data-dir",
                       data.Path().string(), (scripts.Path() / "script").string()});
    // It is the first thing that the game writes.
    game.RunsUntil([&] { return fs::exists(data.Path() / "lock"); });
    KillAfter(game, seconds);
    InspectRemains();
  }

  TempFolder data;
  std::string memberId;
  static inline Random random{1};
};

TEST_F(KillTest, TheRealGameStartsAgainAndHasLostOnlyTheLastFewSeconds) {
  struct Moment {
    bool onTheIsland;
    float latest;
  };
  Prepare("rich");
  float meter = SavedMeter();
  for (const Moment moment : {Moment{false, 1.5f}, Moment{false, 12}, Moment{true, 6}, Moment{true, 14}}) {
    fs::remove(data.Path() / "pluvenna.log");
    RealGame game(data.Path(), {});
    if (moment.onTheIsland) {
      ASSERT_TRUE(game.RunsUntil([&] { return game.OnTheIsland(); })) << game.Errors();
    }
    const double arrival = game.SecondsLived();
    KillAfter(game, random.Float(0, moment.latest));

    const double played = moment.onTheIsland ? game.SecondsLived() - arrival : 0;
    const float before = std::exchange(meter, SavedMeter());
    const double lost = played - (before - meter);
    fmt::print("Killed after {:.1f} s on the island, of which {:.1f} s were lost.\n", played, lost);
    EXPECT_LE(meter, before);
    EXPECT_LT(lost, kMostSecondsLost);
  }
}

TEST_F(KillTest, AKillInTheMidstOfPlayDamagesNothing) {
  Prepare("colony");
  for (int kills = 0; kills < 4; ++kills) KillTheMonkeyAfter(random.Float(0, 5));
}

TEST_F(KillTest, AKillInTheVeryFirstLaunchDamagesNothing) {
  for (const float latest : {0.01f, 0.03f, 0.1f, 0.3f}) {
    for (const fs::path& entry : fs::directory_iterator(data.Path())) fs::remove_all(entry);
    KillTheMonkeyAfter(random.Float(0, latest));
  }
}

}  // namespace
}  // namespace pluvenna
