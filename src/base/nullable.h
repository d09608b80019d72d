// A text or a collection that remembers whether it was ever given a value.
//
// Stored records tell "null" from "empty", but no rule needs to. So a Nullable is used exactly like the plain
// type, reads as empty while it is null, and only the JSON form shows the difference.
#pragma once

#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>

namespace pluvenna {

template <class Container>
class Nullable : public Container {
 public:
  Nullable() = default;

  template <class Source>
  requires(!std::is_same_v<std::remove_cvref_t<Source>, Nullable> &&
           (std::is_convertible_v<Source, Container> ||
            std::is_same_v<std::decay_t<Source>, std::string_view>)) Nullable(Source&& source)
      : Container(std::forward<Source>(source)), assigned(true) {}

  Nullable(std::initializer_list<typename Container::value_type> items) : Container(items), assigned(true) {}

  bool IsNull() const { return !assigned && this->empty(); }

 private:
  bool assigned = false;
};

using NullableText = Nullable<std::string>;

}  // namespace pluvenna
