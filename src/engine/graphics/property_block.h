// Values for a shader's uniforms, by name. A material carries one, and a renderer may override it with
// its own. Names start with an underscore, as in "_Color".
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/color.h"
#include "engine/graphics/texture.h"

namespace pluvenna {

class PropertyBlock {
 public:
  using Value = std::variant<float, Vec4, Color, TexturePtr>;

  struct Property {
    std::string name;
    Value value;

    bool operator==(const Property&) const = default;
  };

  PropertyBlock() = default;
  PropertyBlock(std::initializer_list<Property> properties) : properties(properties) {}

  void Set(std::string_view name, Value value);

  // Null when it is not set.
  const Value* Find(std::string_view name) const;

  // Null when it is not set, or is not a T.
  template <class T>
  const T* Get(std::string_view name) const {
    return std::get_if<T>(Find(name));
  }

  bool Empty() const { return properties.empty(); }
  bool operator==(const PropertyBlock&) const = default;

 private:
  std::vector<Property> properties;
};

}  // namespace pluvenna
