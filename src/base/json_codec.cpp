#include "base/json_codec.h"

namespace pluvenna {

void JsonCodec<DateTime>::Write(JsonWriter& out, DateTime value) {
  const bool zoned = value.Kind() != DateTimeKind::Unspecified;
  out.String(value.ToUniversalTime().ToString(zoned ? "yyyy-MM-ddTHH:mm:ssZ" : "yyyy-MM-ddTHH:mm:ss"));
}

DateTime JsonCodec<DateTime>::Read(const Json& json, JsonAuthor) {
  const std::optional<DateTime> value = DateTime::Parse(json.AsString());
  if (!value) throw JsonError("expected a date and a time");
  return *value;
}

std::vector<std::string_view> SplitFieldList(std::string_view list) {
  constexpr std::string_view kSeparators = ", ";
  std::vector<std::string_view> names;
  for (std::size_t start; (start = list.find_first_not_of(kSeparators)) != std::string_view::npos;) {
    list.remove_prefix(start);
    names.push_back(list.substr(0, list.find_first_of(kSeparators)));
    list.remove_prefix(names.back().size());
  }
  return names;
}

}  // namespace pluvenna
