// Version texts such as "1.10.2", which compare number by number.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace pluvenna {

// The numbers without trailing zeros, so that "1.2" equals "1.2.0". None for any other text.
std::optional<std::vector<unsigned>> ParseVersion(std::string_view text);

}  // namespace pluvenna
