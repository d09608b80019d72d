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

}  // namespace pluvenna
