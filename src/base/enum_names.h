// The names of an enumeration's members, taken from the compiler so that no list has to repeat them.
// It covers scoped enumerations with values from 0 to 255.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace pluvenna {
namespace enum_detail {

inline constexpr std::size_t kValueCount = 256;

// The signature ends in "kValue = space::TYPE::NAME]" for a member, and in "(space::TYPE)7]" otherwise.
template <auto kValue>
constexpr auto NameOf() {
  const std::string_view signature = __PRETTY_FUNCTION__;
  const std::size_t separator = signature.find_last_of(":)");
  if (signature[separator] == ')') return std::string_view();
  return signature.substr(separator + 1, signature.size() - separator - 2);
}

template <class Enum, std::size_t... kValues>
constexpr std::array<std::string_view, kValueCount> NamesOf(std::index_sequence<kValues...>) {
  return {NameOf<static_cast<Enum>(kValues)>()...};
}

template <class Enum>
inline constexpr auto kNames = NamesOf<Enum>(std::make_index_sequence<kValueCount>());

}  // namespace enum_detail

// Empty for a value that is no member.
template <class Enum>
std::string_view EnumName(Enum value) {
  const auto number = static_cast<std::size_t>(value);
  return number < enum_detail::kValueCount ? enum_detail::kNames<Enum>[number] : std::string_view();
}

template <class Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
  if (name.empty()) return std::nullopt;
  for (std::size_t number = 0; number < enum_detail::kValueCount; ++number) {
    if (enum_detail::kNames<Enum>[number] == name) return static_cast<Enum>(number);
  }
  return std::nullopt;
}

}  // namespace pluvenna
