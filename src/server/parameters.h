// The named values of one request, from its query and its form. None of them is to be trusted.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace pluvenna {

class Parameters {
 public:
  // Adds the values of a query or a form: "name=value&name=value", percent-encoded. Of two values with one
  // name the first holds, and those beyond the first few dozen are ignored.
  void AddEncoded(std::string_view fields);

  // Empty when it is missing.
  std::string_view Optional(std::string_view name) const;
  // Nothing when it is missing, and an empty text when it is given empty.
  std::optional<std::string_view> Find(std::string_view name) const;

  // Each throws a Refusal when the value is missing or malformed. A text is valid UTF-8 and not empty.
  std::string_view Text(std::string_view name) const;
  int Integer(std::string_view name) const;

 private:
  std::map<std::string, std::string, std::less<>> values;
};

}  // namespace pluvenna
