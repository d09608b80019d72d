// The seven JSON endpoints: from a request's parameters to the text of its reply, in one transaction each.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "server/call.h"

namespace pluvenna {

struct Endpoint {
  std::string_view method;
  std::string_view name;
  // A refusal is a reply too, so this throws only when the server itself fails.
  std::string (*answer)(const ServerContext& context, const Parameters& parameters);
};

std::span<const Endpoint> Endpoints();

}  // namespace pluvenna
