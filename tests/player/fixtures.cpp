/*
 * Prepares ready-made games so that a script can start far into play. A fixture fills two things
 * together: the saved game, which the client stores, and the account, which the embedded server
 * keeps. The larger fixtures build on the rich one and add slimes, buildings or skills. Installing
 * one signs in, edits the account, signs in again and then writes the saved game.
 */
#include "player/fixtures.h"

#include "base/random.h"
#include "data/balance_tables.h"
#include "holders/save_manager.h"
#include "player/player.h"
#include "services/security_manager.h"

namespace pluvenna {
namespace {

void MakeRich(SavedGame& game, SecurityData& account) {
  const BalanceTables& tables = ShippedBalanceTables();
  game.user.heart = Cost(500, 'Z');
  game.user.tutorial = true;
  // One zeroed entry for each row of the balance table, so that indexing by skill stays in range;
  // the upgrades below follow the same rule.
  game.user.skillCooltime = std::vector<float>(tables.mSkillBalanceData.size());
  game.user.upgradeCooltime = std::vector<float>(tables.mUpgradeBlanceData.size());
  account.cash = 1'000'000;
}

SlimeData GrownSlime(int kind) {
  constexpr int kLevel = 100;
  SlimeData slime{.index = kind, .level = kLevel, .rot = kNoRotation, .state = FSM::IDLE};
  slime.strIndex = KeyOf(kind);
  // Starts each slime at a random point of its heart interval, so that they do not all come due in
  // the same frame.
  slime.heartTimer = SharedRandom().Float(0, ShippedBalanceTables().mGlobalBlanceData.heartTimer);
  return slime;
}

void MakeFull(SavedGame& game, SecurityData& account) {
  const BalanceTables& tables = ShippedBalanceTables();
  MakeRich(game, account);
  // Levels count from zero, so this is the last background.
  game.user.backgroundlevel = kBackgroundCount - 1;
  for (const SlimeBalanceData& kind : tables.mSlimeData) {
    game.slimes.data.Add(KeyOf(kind.index), GrownSlime(kind.index));
  }
  account.buildComplete.fill(true);
  account.skillLevel.fill(1);
}

// Takes the highest count among the conditions of all rides, so one level satisfies the largest of
// them.
int LevelForEveryRide() {
  double level = 0;
  for (const RidesData& ride : ShippedBalanceTables().mRidesData) {
    for (const ConditionData& condition : ride.condition) level = std::max(level, condition.count);
  }
  return static_cast<int>(level);
}

void MakeColony(SavedGame& game, SecurityData& account) {
  MakeRich(game, account);
  game.user.heart = Cost(500, 'Z', 'Z');
  for (const SlimeBalanceData& kind : ShippedBalanceTables().mSlimeData) {
    SlimeData slime = GrownSlime(kind.index);
    slime.level = LevelForEveryRide();
    game.slimes.data.Add(KeyOf(kind.index), slime);
  }
}

// Four slimes on the first piece: two for the pond and two for the see-saw.
void MakePlayground(SavedGame& game, SecurityData& account) {
  constexpr int kSlimes = 4;
  MakeRich(game, account);
  for (int kind = 0; kind < kSlimes; ++kind) game.slimes.data.Add(KeyOf(kind), GrownSlime(kind));
  account.buildComplete[0] = true;
}

const Table<void (*)(SavedGame&, SecurityData&)> kFixtures{
    {"rich", MakeRich}, {"playground", MakePlayground}, {"colony", MakeColony}, {"full", MakeFull}};

}  // namespace

void InstallFixture(Player& player, std::string_view name) {
  // An unknown name gives a null pointer, which is refused before anything has been changed.
  const auto* prepare = kFixtures.Find(name);
  if (!prepare) throw PlayError("there is no fixture named " + std::string(name));
  if (!player.GetGame().server) throw PlayError("a fixture needs the embedded server");

  // The member's number and id are known only after signing in, and both the saved game and the
  // account lookup need them.
  player.SignIn();
  const GameInfoData& member = SecurityManager::Instance->mGameInfoData;
  SavedGame game;
  game.user.index = std::stoi(member.memberIdx);
  game.user.id = member.memberId;
  // The callback fills `game` as well as the account, and the lines after this call rely on both
  // being complete.
  player.GetGame().server->EditAccount(game.user.index, [&](SecurityData& account) {
    account.attendanceTime = member.serverTime.Date();
    (*prepare)(game, account);
  });
  if (player.options.editFixture) player.options.editFixture(game);
  // The account changed on the server after the first sign-in, so a second one fetches it again.
  player.SignIn();

  SaveManager::Instance->mSaveData = WriteSavedGame(game);
  SaveManager::Instance->Save();
}

}  // namespace pluvenna
