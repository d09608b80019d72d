// The lists that replies carry as JSON inside a text.
#pragma once

#include <string_view>
#include <vector>

#include "base/json_codec.h"

namespace pluvenna {

// No list at all reads as an empty one. Throws a JsonError for anything else that is no list of entries; the
// `data` that SecurityManager hands to a requester has passed this already.
template <class Entry>
std::vector<Entry> ReadReplyList(std::string_view text) {
  if (text.empty()) return {};
  return FromJson<Nullable<std::vector<Entry>>>(text);
}

}  // namespace pluvenna
