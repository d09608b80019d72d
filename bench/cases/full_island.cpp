/*
 * Turns a stored fixture into a busy island by fixing the player's options before the base class
 * is built, then letting 90 seconds pass. Afterwards it is steered by play scripts, and menuIsOpen
 * carries the state of the menu between them.
 */
#include "full_island.h"

#include <algorithm>
#include <utility>

#include "core/game_manager.h"
#include "data/saved_game.h"

namespace pluvenna {
namespace {

constexpr float kWarmUpSeconds = 90;

// Overwrites the caller's start, fixture and editFixture; other options pass through.
PlayerOptions OnFullIsland(PlayerOptions options, int slimeCount) {
  options.startOnIsland = true;
  options.fixture = "full";
  // Erases the kinds from slimeCount upwards: 11 keeps kinds 0 to 10, and the full count erases
  // none.
  options.editFixture = [slimeCount](SavedGame& game) {
    for (int kind = slimeCount; kind < kSlimeKindCount; ++kind) game.slimes.data.erase(KeyOf(kind));
  };
  return options;
}

}  // namespace

FullIsland::FullIsland(PlayerOptions options, int slimeCount)
    : Player(OnFullIsland(std::move(options), slimeCount)) {
  Wait(kWarmUpSeconds);
}

bool FullIsland::KeepBusy() {
  GameManager& game = *GameManager::Instance;
  if (game.AnySkillInUse()) return false;
  // Clears the cooldowns left by the last use, so that the skill can start again at once.
  std::ranges::fill(game.mUserInfoData.skillCooltime, 0);
  // Only the first call opens the menu here. The script below ends with it open again, ready for
  // the next call.
  if (!std::exchange(menuIsOpen, true)) Play("tap node moreButton");
  // A skill puts the menu away.
  Play(R"(wait 0.7
          tap node skillTab
          wait 1.1
          tap node skillUse2
          wait 1
          until node moreButton 10
          tap node moreButton
          wait 0.7
          tap node slimeTab
          wait 0.5
          expect node slimeBuy0)");
  if (!game.AnySkillInUse()) throw PlayError("the wind did not start");
  return true;
}

void FullIsland::ZoomOutFully() { Play("repeat 30 wheel -5\n wait 1"); }

}  // namespace pluvenna
