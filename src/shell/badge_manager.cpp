/*
 * Keeps a stored set of lit keys and shows it as pairs of dots. `kPlaces` ties each key to a
 * parent dot, a child dot and a test for its window; BadgeOn and BadgeOff change the set, save it
 * and then redraw through ShowDots. Awake loads the set before Initialized builds the tree, since
 * Initialized already draws from both.
 */
#include "shell/badge_manager.h"

#include "base/log.h"
#include "core/game_manager.h"
#include "holders/save_extension.h"
#include "platform/platform.h"
#include "screens/menu/background_level_ui.h"
#include "screens/menu/rides_ui.h"
#include "screens/menu/skill_ui.h"
#include "screens/menu/slime_level_ui.h"
#include "screens/rewards/arch_ui.h"
#include "screens/store/store_ui.h"

namespace pluvenna {
namespace {

template <auto window>
bool IsOpen() {
  // Reads the window at call time, which lets the table be constant. GameManager and the window
  // must therefore exist when BadgeOn is called with a key that uses this test.
  return (GameManager::Instance->*window)->isShow;
}

struct BadgePlace {
  std::string_view key;
  int parent;
  int child;
  bool (*windowIsOpen)();
};

// `parent` is an index into `badgeObj` and `child` one into that parent's span, so both must agree
// with the lists in Initialized. The last entry's test is always false, so its key can be lit at
// any time.
constexpr BadgePlace kPlaces[] = {
    {BADGE_KEY::MENU_BG, BADGE::MORE, BADGE::MENU_BG, IsOpen<&GameManager::mBackgroundLevelUi>},
    {BADGE_KEY::MENU_SKILL, BADGE::MORE, BADGE::MENU_SKILL, IsOpen<&GameManager::mSkillUi>},
    {BADGE_KEY::MENU_SLIMES, BADGE::MORE, BADGE::MENU_SLIMES, IsOpen<&GameManager::mSlimeLevelUi>},
    {BADGE_KEY::MENU_RIDES, BADGE::MORE, BADGE::MENU_RIDES, IsOpen<&GameManager::mRidesUi>},
    {BADGE_KEY::ARCH_ACHIEVE, BADGE::TOP_ARCH, BADGE::ARCH_ACHIEVE, IsOpen<&GameManager::mArchUi>},
    {BADGE_KEY::ARCH_DAY, BADGE::TOP_ARCH, BADGE::ARCH_DAY, IsOpen<&GameManager::mArchUi>},
    {BADGE_KEY::STORE_PACK, BADGE::TOP_STORE, BADGE::STORE_PACK, IsOpen<&GameManager::mStoreUi>},
    {BADGE_KEY::STORE_CASH, BADGE::TOP_STORE, BADGE::STORE_CASH, IsOpen<&GameManager::mStoreUi>},
    {BADGE_KEY::SETTING_POST, BADGE::TOP_SETTING, BADGE::SETTING_POST, [] { return false; }},
};

const BadgePlace* PlaceOf(std::string_view key) {
  for (const BadgePlace& place : kPlaces) {
    if (place.key == key) return &place;
  }
  return nullptr;
}

}  // namespace

void BadgeManager::Awake() {
  BecomeInstance();
  try {
    badgeData =
        SlimeUtility::GetData<BadgeData>(Platform::Instance->settings, DATA::BADGE).value_or(BadgeData{});
  } catch (const JsonError& error) {
    // Dots are only reminders: losing them is better than not starting.
    LogWarning("The stored badges cannot be read and start empty: {}", error.what());
  }
  Initialized();
}

void BadgeManager::Initialized() {
  // The order must follow the parent constants: TOP_STORE is 2, so the third entry pairs
  // `topBadge[1]` with the store's children. The spans view the member arrays rather than copy
  // them.
  badgeObj = {{moreBadge, menuBadge},
              {topBadge[0], topArchBadge},
              {topBadge[1], topStoreBadge},
              {topBadge[2], topSettingBadge}};
  Refresh();
}

void BadgeManager::BadgeOn(std::string_view key) {
  const BadgePlace* place = PlaceOf(key);
  // A key without a place has no window to test; it is stored all the same, and ShowDots skips it.
  if ((place && place->windowIsOpen()) || !badgeData.data.Add(key, true)) return;
  BadgeSave();
  Refresh();
}

void BadgeManager::BadgeOff(std::string_view key) {
  // The key must leave the set before Refresh, or its dots would light again. With MENU_BG and
  // MENU_SKILL lit, turning MENU_BG off hides its own dot and `moreBadge`, and Refresh then shows
  // `moreBadge` again for MENU_SKILL.
  if (!badgeData.data.erase(key)) return;
  BadgeSave();
  BadgeObjDesable(key);
  // The parent dot comes back if a sibling still needs it.
  Refresh();
}

void BadgeManager::Refresh() {
  for (const auto& [key, lit] : badgeData.data) BadgeObjEnable(key);
}

void BadgeManager::ShowDots(std::string_view key, bool shown) {
  const BadgePlace* place = PlaceOf(key);
  if (!place) return;
  const BadgeObject& parent = badgeObj[place->parent];
  parent.badge->SetActive(shown);
  parent.child[place->child]->SetActive(shown);
}

void BadgeManager::BadgeSave() const {
  SlimeUtility::SetData(Platform::Instance->settings, DATA::BADGE, badgeData);
}

}  // namespace pluvenna
