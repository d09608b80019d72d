// The keys of the object pools. See PoolingManager.
#pragma once

#include <string_view>

namespace pluvenna::PoolingData {

// PoolingManager finds a pool by comparing such a text with an entry's name or listTag, so a key
// works only when an entry carries exactly the same text; without a match the caller gets a null
// node. The views point at string literals, which live for the whole run, so an entry can hold the
// view itself.
inline constexpr std::string_view SLIME = "Slime";
inline constexpr std::string_view BUILDING = "Building";
inline constexpr std::string_view POTREULST = "PotResult";
// The lookup compares the text and not the constant's name, and the two differ here.
inline constexpr std::string_view GARGO_BEAR = "PolarBear";
inline constexpr std::string_view ANIMAL_CHIWAWA = "AnimalChiwawa";

inline constexpr std::string_view BUILDING_UI = "BuildingUi";
inline constexpr std::string_view SPEAK_UI = "SpeakUi";
inline constexpr std::string_view SPEAK_HEART_UI = "SpeakHeartUi";
inline constexpr std::string_view PRESENT_UI = "PresentUi";

inline constexpr std::string_view SLIME_TOUCH_EFFECT = "SlimeTouchEffect";
inline constexpr std::string_view SHOOTING_WAVE_EFFECT = "ShootingWaveEffect";
inline constexpr std::string_view RIDES_CREATE_EFFECT = "RidesCreateEffect";
inline constexpr std::string_view POND_TOUCH_EFFECT = "PondTouchEffect";
inline constexpr std::string_view GARGO_CREATE_EFFECT = "GargoCreateEffect";

// An entry that has a listTag but no name gets the tag as its name in PoolingManager::Start, so
// its key then works in both lookups.
inline constexpr std::string_view BACKGROUND_LIST = "BackgroundLevelList";
inline constexpr std::string_view RECIPE_LIST = "RecipeList";
inline constexpr std::string_view GARGO_LIST = "GargoList";
inline constexpr std::string_view SLIME_LEVEL_LIST = "SlimeLevelList";
inline constexpr std::string_view SKILL_LEVEL_LIST = "SkillLevelList";
inline constexpr std::string_view STORE_LIST = "StoreList";
inline constexpr std::string_view COLLECTION_LIST = "CollectionList";
inline constexpr std::string_view POST_LIST = "PostList";
inline constexpr std::string_view ATTENDANCE_LIST = "AttendanceList";
inline constexpr std::string_view STORE_PACKAGE_LIST = "StorePackageList";
inline constexpr std::string_view UPGRADE_LEVEL_LIST = "UpgradeLevelList";
inline constexpr std::string_view SKILL_BUTTON_LIST = "SkillButtonList";
inline constexpr std::string_view ARCH_LIST = "ArchList";
inline constexpr std::string_view RIDES_LIST = "RidesList";
inline constexpr std::string_view POTDETAIL_LIST = "PotDetailList";

}  // namespace pluvenna::PoolingData
