// The version of this build, set by the top-level CMakeLists.txt.
#pragma once

#include <string>
#include <string_view>

namespace pluvenna {

std::string_view ApplicationVersion();

// As the title and the settings window show it: "Version 1.0.0".
std::string VersionCaption();

}  // namespace pluvenna
