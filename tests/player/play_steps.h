// Scripted steps that tests of several topics take.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace pluvenna {

// From the island, with the bottom menu closed, to one of its tabs: "skillTab", "ridesTab" and so on.
inline std::string ToMenuTab(std::string_view tab) {
  return fmt::format("until node moreButton 5\ntap node moreButton\nwait 1\ntap node {}\nwait 0.7", tab);
}

// A tutorial resumed at its skills part, up to the skill tab.
inline constexpr const char* kToTheSkillTab = R"(until "다음은 스킬에 대해" 5
wait 0.5
tap node talkButton
until node moreButton 1
tap node moreButton
until node skillTab 2
tap node skillTab
wait 1)";

// From the island, a cloud save through the settings window, and back to the island.
inline constexpr const char* kCloudSave = R"(until node settingButton 5
tap node settingButton
until node cloudSaveButton 2
tap node cloudSaveButton
until "데이터 저장에 성공했습니다." 3
tap node noticePop/okButton
until node settingPop/closeButton 2
tap node settingPop/closeButton
wait 1)";

// From the island, a cloud load through the settings window, up to the restart's half-full bar.
inline constexpr const char* kCloudLoad = R"(until node settingButton 5
tap node settingButton
until node cloudLoadButton 2
tap node cloudLoadButton
until "불러오기 하시겠습니까?" 2
tap node gameSaveLoadPop/confirmButton
until "50 %" 8)";

}  // namespace pluvenna
