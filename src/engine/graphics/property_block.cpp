/*
 * Looks properties up by a linear search over their names; Set overwrites in place or appends, so
 * entries keep the order of their first setting.
 */
#include "engine/graphics/property_block.h"

namespace pluvenna {

void PropertyBlock::Set(std::string_view name, Value value) {
  const auto present = std::ranges::find(properties, name, &Property::name);
  if (present != properties.end()) {
    present->value = std::move(value);
  } else {
    properties.push_back({std::string(name), std::move(value)});
  }
}

const PropertyBlock::Value* PropertyBlock::Find(std::string_view name) const {
  const auto present = std::ranges::find(properties, name, &Property::name);
  // Points into the vector, so it holds only until a Set appends.
  return present == properties.end() ? nullptr : &present->value;
}

}  // namespace pluvenna
