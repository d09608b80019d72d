#include "protocol/server_data.h"

#include <fmt/format.h>

namespace pluvenna::ServerData {

std::string Locate(std::string_view path) {
  return fmt::format("{}{}{}", URL, URL.ends_with('/') ? "" : "/", path);
}

std::string Address(std::string_view endpoint) { return Locate(endpoint) + '?'; }

}  // namespace pluvenna::ServerData
