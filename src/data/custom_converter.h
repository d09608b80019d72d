// The JSON forms of the values that are not records: decimals, amounts, vectors and rotations.
#pragma once

#include "base/json_codec.h"
#include "base/math.h"
#include "data/cost.h"

namespace pluvenna {

// A number when a reader that knows only doubles would keep every digit, and a string otherwise.
template <>
struct JsonCodec<Decimal> {
  static void Write(JsonWriter& out, Decimal value);
  static Decimal Read(const Json& json, JsonAuthor);
};

// A record of its two fields. Designers write an amount as players read it, "1.5B".
template <>
struct JsonCodec<Cost> {
  static void Write(JsonWriter& out, const Cost& amount);
  static Cost Read(const Json& json, JsonAuthor author);
};

// An object of the components x, y, z and w, as far as the type has them, with no type hint.
template <class T>
struct CustomConverter {
  static void Write(JsonWriter& out, const T& value) {
    out.BeginObject();
    ForEachComponent(value, [&](const char* name, float component) {
      out.Key(name);
      out.Float(component);
    });
    out.EndObject();
  }

  static T Read(const Json& json, JsonAuthor author) {
    T value{};
    ForEachComponent(value, [&](const char* name, float& component) {
      const Json* const member = json.Find(name);
      component = member ? ReadJsonChild<float>(*member, name, author) : 0;
    });
    return value;
  }

 private:
  static void ForEachComponent(auto& value, auto visit) {
    visit("x", value.x);
    visit("y", value.y);
    if constexpr (requires { value.z; }) visit("z", value.z);
    if constexpr (requires { value.w; }) visit("w", value.w);
  }
};

template <>
struct JsonCodec<Vec2> : CustomConverter<Vec2> {};

template <>
struct JsonCodec<Vec3> : CustomConverter<Vec3> {};

template <>
struct JsonCodec<Quat> : CustomConverter<Quat> {};

}  // namespace pluvenna
