// The version of this build, set by the top-level CMakeLists.txt.
#pragma once

#include <string_view>

namespace pluvenna {

std::string_view ApplicationVersion();

}  // namespace pluvenna
