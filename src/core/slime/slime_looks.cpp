/*
 * Picks a slime's walk, material and colour, by chance or by type.
 */
#include <array>

#include "base/random.h"
#include "core/game_manager.h"
#include "core/slime/slime_anim.h"
#include "holders/data_manager.h"

namespace pluvenna {
namespace {

constexpr int kHighestWalkDraw = 100;
constexpr int kRollsBelow = 10;
constexpr int kWalksAbove = 55;
constexpr std::array kColours{SLIME_TYPE::RED, SLIME_TYPE::GREEN, SLIME_TYPE::BLUE, SLIME_TYPE::YELLOW};

}  // namespace

std::string GameManager::GetSlimeWalkType() {
  const int draw = SharedRandom().Int(0, kHighestWalkDraw + 1);
  // A draw of 9 rolls, 10 to 55 gives WALK2, and 56 or more gives WALK.
  if (draw < kRollsBelow) return SLIMEANIM::WALK_ROLL;
  return draw > kWalksAbove ? SLIMEANIM::WALK : SLIMEANIM::WALK2;
}

std::shared_ptr<const Material> GameManager::GetSlimeMat(SLIME_TYPE type) {
  const bool isColour = type >= SLIME_TYPE::RED && type <= SLIME_TYPE::YELLOW;
  // A type outside the four colours takes the material in slot 0.
  return DataManager::Instance->mSlimeMat[isColour ? static_cast<std::size_t>(type) : 0];
}

SLIME_TYPE GameManager::RandSlimeType(SLIME_TYPE type) {
  std::vector<SLIME_TYPE> others(kColours.begin(), kColours.end());
  // The result always differs from `type`; a type that is not in the list leaves all four to pick
  // from.
  std::erase(others, type);
  return SharedRandom().Pick(others);
}

}  // namespace pluvenna
