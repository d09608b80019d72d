// Scripted steps of the first-run tutorial that tests of several topics take.
#pragma once

namespace pluvenna {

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
