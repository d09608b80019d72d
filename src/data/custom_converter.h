// The JSON forms of the values that are not records: decimals, amounts, vectors and rotations.
#pragma once

#include <type_traits>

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

template <class T, class... Choices>
inline constexpr bool kIsOneOf = (std::is_same_v<T, Choices> || ...);

// Gives vectors and rotations their form: an object of the components x, y, z and w, as far as the type has
// them, with no type hint. Simple values, such as those components, pass through unchanged.
class CustomConverter {
 public:
  template <class T>
  static constexpr bool CanConvert = kIsOneOf<T, Vec2, Vec3, Quat>;

  template <class T>
  static constexpr bool CanSimpleConvert =
      kIsOneOf<T, double, int, float, bool, std::int64_t, std::string, Decimal>;

  // The type that stands for a simple value in a text.
  template <class T>
  using GetSimpleType = std::enable_if_t<CanSimpleConvert<T>, T>;

  template <class T>
  static void WriteSimpleJson(JsonWriter& out, const T& value) {
    JsonCodec<GetSimpleType<T>>::Write(out, value);
  }

  template <class T>
  static T ReadSimpleJson(const Json& member, JsonAuthor author) {
    return ReadJsonChild<GetSimpleType<T>>(member, member.Name(), author);
  }

  static void WriteJson(JsonWriter& out, const auto& value) {
    out.BeginObject();
    ForEachComponent(value, [&](const char* name, float component) {
      out.Key(name);
      WriteSimpleJson(out, component);
    });
    out.EndObject();
  }

  template <class T>
  static T ReadJson(const Json& json, JsonAuthor author) {
    T value{};
    ForEachComponent(value, [&](const char* name, float& component) {
      const Json* const member = json.Find(name);
      component = member ? ReadSimpleJson<float>(*member, author) : 0;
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

template <class T>
requires CustomConverter::CanConvert<T>
struct JsonCodec<T> {
  static void Write(JsonWriter& out, const T& value) { CustomConverter::WriteJson(out, value); }
  static T Read(const Json& json, JsonAuthor author) { return CustomConverter::ReadJson<T>(json, author); }
};

}  // namespace pluvenna
