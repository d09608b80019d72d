// Where slimes may walk at the player's background level, and the draws that vary how they look.
#include "base/random.h"
#include "core/game_manager.h"
#include "core/nav_layer.h"
#include "core/slime_anim.h"
#include "holders/data_manager.h"

namespace pluvenna {
namespace {

constexpr int kHighestWalkDraw = 100;
constexpr int kRollsBelow = 10;
constexpr int kWalksAbove = 55;
constexpr std::array kColours{SLIME_TYPE::RED, SLIME_TYPE::GREEN, SLIME_TYPE::BLUE, SLIME_TYPE::YELLOW};

constexpr int kLastLevel = static_cast<int>(AREA::TEN);
// The pieces of the island that animals keep to.
constexpr std::array kAnimalLevels{0, 2, 3, 4, 6, 7};

bool IsLevel(int level) { return level >= 0 && level <= kLastLevel; }

}  // namespace

// Builds the mask of areas a slime may cross. At background level 2 it holds levels 0, 1 and 2
// besides the building entries and jumps; BUILDING_IN adds the buildings themselves.
int GameManager::GetNavLayer(NAV_LAYER_TYPE type) const {
  const int open = mUserInfoData.backgroundlevel;
  AreaMask mask = AreaBit(NAV_LAYER::BuildingEntry) | AreaBit(NAV_LAYER::Jump);
  if (type == NAV_LAYER_TYPE::BUILDING_IN) mask |= AreaBit(NAV_LAYER::Building);
  // A background level out of range adds no level at all; it is not cut down to the last one.
  for (int level = 0; IsLevel(open) && level <= open; ++level) mask |= AreaBit(NAV_LAYER::OfLevel(level));
  return static_cast<int>(mask);
}

int GameManager::GetAnimalNavLayer() const {
  const int open = mUserInfoData.backgroundlevel;
  AreaMask mask = AreaBit(NAV_LAYER::Walkable);
  for (const int level : kAnimalLevels) {
    // At background level 4 animals get 0, 2, 3 and 4, as level 1 is not in their list.
    if (IsLevel(open) && level <= open) mask |= AreaBit(NAV_LAYER::OfLevel(level));
  }
  return static_cast<int>(mask);
}

std::string GameManager::GetSlimeWalkType() {
  const int draw = SharedRandom().Int(0, kHighestWalkDraw + 1);
  // Of the 101 draws, 0 to 9 roll, 10 to 55 give WALK2 and 56 to 100 give WALK.
  if (draw < kRollsBelow) return SLIMEANIM::WALK_ROLL;
  return draw > kWalksAbove ? SLIMEANIM::WALK : SLIMEANIM::WALK2;
}

std::shared_ptr<const Material> GameManager::GetSlimeMat(SLIME_TYPE type) {
  const bool isColour = type >= SLIME_TYPE::RED && type <= SLIME_TYPE::YELLOW;
  // The colour's enum value is its place in the material list; any type outside RED to YELLOW gets
  // the first material.
  return DataManager::Instance->mSlimeMat[isColour ? static_cast<size_t>(type) : 0];
}

SLIME_TYPE GameManager::RandSlimeType(SLIME_TYPE type) {
  std::vector<SLIME_TYPE> others(kColours.begin(), kColours.end());
  // The given colour is taken out, so the result always differs from it. A type that is not one of
  // the four removes nothing.
  std::erase(others, type);
  return SharedRandom().Pick(others);
}

}  // namespace pluvenna
