// The red dots that say something is waiting behind a button. A lit key shows two: one on the button that
// opens a window, and one inside it. The lit keys are stored on the device at every change.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "base/json_record.h"
#include "base/table.h"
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

// Places in the tree of dots: the four parents, then the children of each.
namespace BADGE {
inline constexpr int MORE = 0, TOP_ARCH = 1, TOP_STORE = 2, TOP_SETTING = 3;
inline constexpr int MENU_BG = 0, MENU_SKILL = 1, MENU_SLIMES = 2, MENU_RIDES = 3;
inline constexpr int ARCH_ACHIEVE = 0, ARCH_DAY = 1;
inline constexpr int STORE_PACK = 0, STORE_CASH = 1;
inline constexpr int SETTING_POST = 0;
}  // namespace BADGE

class BadgeManager : public Component, public Single<BadgeManager> {
 public:
  struct BadgeData {
    // Every key that is present is lit.
    Table<bool> data;

    JSON_RECORD("BadgeData", data)
  };

  Node* moreBadge = nullptr;
  std::array<Node*, 4> menuBadge{};
  // On the top bar's achievements, store and settings buttons.
  std::array<Node*, 3> topBadge{};
  std::array<Node*, 2> topArchBadge{};
  std::array<Node*, 2> topStoreBadge{};
  std::array<Node*, 1> topSettingBadge{};

  BadgeData badgeData;

  // Builds the tree of dots and shows those of the lit keys.
  void Initialized();

  // Lights nothing while the key's own window is open.
  void BadgeOn(std::string_view key);
  void BadgeOff(std::string_view key);

  // Shows the dots of every lit key, and hides none.
  void Refresh();
  void BadgeObjEnable(std::string_view key) { ShowDots(key, true); }
  void BadgeObjDesable(std::string_view key) { ShowDots(key, false); }
  void BadgeSave() const;

 private:
  struct BadgeObject {
    Node* badge = nullptr;
    std::span<Node* const> child;
  };

  void Awake() override;
  void ShowDots(std::string_view key, bool shown);

  std::vector<BadgeObject> badgeObj;
};

}  // namespace pluvenna
