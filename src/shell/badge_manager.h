// The red dots that tell the player that something waits behind a button. One lives in the island scene.
#pragma once

#include <string>

#include "engine/scene/single.h"

namespace pluvenna {

namespace BADGE_KEY {
inline constexpr const char* MENU_BG = "MENU_BG";
inline constexpr const char* MENU_SKILL = "MENU_SKILL";
inline constexpr const char* MENU_SLIMES = "MENU_SLIMES";
inline constexpr const char* MENU_RIDES = "MENU_RIDES";
inline constexpr const char* ARCH_ACHIEVE = "ARCH_ACHIEVE";
inline constexpr const char* ARCH_DAY = "ARCH_DAY";
inline constexpr const char* STORE_PACK = "STORE_PACK";
inline constexpr const char* STORE_CASH = "STORE_CASH";
inline constexpr const char* SETTING_POST = "SETTING_POST";
}  // namespace BADGE_KEY

class BadgeManager : public Component, public Single<BadgeManager> {
 public:
  void BadgeOn(const std::string& key);
  void BadgeOff(const std::string& key);
};

}  // namespace pluvenna
