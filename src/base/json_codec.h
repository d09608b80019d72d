// Turns values into JSON texts and back: numbers, texts, date-times, enumerations, lists, tables, optionals
// and every record that lists its fields with JSON_RECORD. Other types specialise JsonCodec.
//
// Reading sets the members that the text holds, each replaced whole, and leaves the others at their defaults.
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/date_time.h"
#include "base/enum_names.h"
#include "base/json.h"
#include "base/json_record.h"
#include "base/nullable.h"
#include "base/table.h"

namespace pluvenna {

// Who wrote a text. A program's may come from another version, so its unknown members are skipped. In a
// designer's file an unknown name is a slip of the pen, and is refused.
enum class JsonAuthor { Program, Designer };

// A specialisation has `static void Write(JsonWriter&, const T&)` and
// `static T Read(const Json&, JsonAuthor)`.
template <class T>
struct JsonCodec;

template <class T>
std::string ToJson(const T& value, std::string_view hintKey = {}) {
  JsonWriter out(hintKey);
  JsonCodec<T>::Write(out, value);
  return out.Take();
}

// Throws a JsonError when the text is no JSON or does not fit T.
template <class T>
T FromJson(std::string_view text, JsonAuthor author = JsonAuthor::Program) {
  return JsonCodec<T>::Read(Json::Parse(text), author);
}

// Reads a member or an item, adding its name to the path of any error.
template <class T>
T ReadJsonChild(const Json& child, std::string_view name, JsonAuthor author) {
  try {
    return JsonCodec<T>::Read(child, author);
  } catch (const JsonError& error) {
    throw error.Within(name);
  }
}

template <>
struct JsonCodec<bool> {
  static void Write(JsonWriter& out, bool value) { out.Bool(value); }
  static bool Read(const Json& json, JsonAuthor) { return json.AsBool(); }
};

template <std::integral T>
struct JsonCodec<T> {
  static void Write(JsonWriter& out, T value) { out.Integer(value); }
  static T Read(const Json& json, JsonAuthor) {
    const std::int64_t value = json.AsInteger();
    if (!std::in_range<T>(value)) throw JsonError("the number is out of range");
    return static_cast<T>(value);
  }
};

// A number that is not finite is written as null. It reads back as 0, so that it cannot spoil a whole save.
template <>
struct JsonCodec<float> {
  static void Write(JsonWriter& out, float value) { out.Float(value); }
  static float Read(const Json& json, JsonAuthor) { return json.IsNull() ? 0 : json.AsFloat(); }
};

template <>
struct JsonCodec<double> {
  static void Write(JsonWriter& out, double value) { out.Double(value); }
  static double Read(const Json& json, JsonAuthor) { return json.IsNull() ? 0 : json.AsDouble(); }
};

template <>
struct JsonCodec<std::string> {
  static void Write(JsonWriter& out, const std::string& value) { out.String(value); }
  static std::string Read(const Json& json, JsonAuthor) { return json.IsNull() ? "" : json.AsString(); }
};

template <>
struct JsonCodec<DateTime> {
  static void Write(JsonWriter& out, DateTime value);
  static DateTime Read(const Json& json, JsonAuthor);
};

// A member goes by its name, any other value by its number.
template <class T>
requires std::is_enum_v<T>
struct JsonCodec<T> {
  static void Write(JsonWriter& out, T value) {
    const std::string_view name = EnumName(value);
    out.String(name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name));
  }
  static T Read(const Json& json, JsonAuthor author) {
    if (const std::optional<T> named = json.IsString() ? EnumFromName<T>(json.AsString()) : std::nullopt) {
      return *named;
    }
    if (author == JsonAuthor::Designer) throw JsonError("expected the name of one of the choices");
    return static_cast<T>(JsonCodec<int>::Read(json, author));
  }
};

template <class T>
struct JsonCodec<std::optional<T>> {
  static void Write(JsonWriter& out, const std::optional<T>& value) {
    value ? JsonCodec<T>::Write(out, *value) : out.Null();
  }
  static std::optional<T> Read(const Json& json, JsonAuthor author) {
    if (json.IsNull()) return std::nullopt;
    return JsonCodec<T>::Read(json, author);
  }
};

template <class T>
struct JsonCodec<Nullable<T>> {
  static void Write(JsonWriter& out, const Nullable<T>& value) {
    value.IsNull() ? out.Null() : JsonCodec<T>::Write(out, value);
  }
  static Nullable<T> Read(const Json& json, JsonAuthor author) {
    if (json.IsNull()) return {};
    return JsonCodec<T>::Read(json, author);
  }
};

template <class List>
struct JsonListCodec {
  using Item = typename List::value_type;

  static void Write(JsonWriter& out, const List& list) {
    out.BeginArray();
    for (const auto& item : list) JsonCodec<Item>::Write(out, item);
    out.EndArray();
  }
  static List Read(const Json& json, JsonAuthor author) {
    List list;
    for (const Json& item : json.Items()) {
      list.push_back(ReadJsonChild<Item>(item, std::to_string(list.size()), author));
    }
    return list;
  }
};

template <class T>
struct JsonCodec<std::vector<T>> : JsonListCodec<std::vector<T>> {};

template <class T>
struct JsonCodec<std::deque<T>> : JsonListCodec<std::deque<T>> {};

template <class T, std::size_t kSize>
struct JsonCodec<std::array<T, kSize>> : JsonListCodec<std::array<T, kSize>> {
  static std::array<T, kSize> Read(const Json& json, JsonAuthor author) {
    const std::vector<T> items = JsonCodec<std::vector<T>>::Read(json, author);
    if (items.size() != kSize) throw JsonError("expected " + std::to_string(kSize) + " entries");
    std::array<T, kSize> list{};
    std::copy(items.begin(), items.end(), list.begin());
    return list;
  }
};

template <class T>
struct JsonCodec<Table<T>> {
  static void Write(JsonWriter& out, const Table<T>& table) {
    out.BeginObject();
    for (const auto& [key, value] : table) {
      out.Key(key);
      JsonCodec<T>::Write(out, value);
    }
    out.EndObject();
  }
  static Table<T> Read(const Json& json, JsonAuthor author) {
    Table<T> table;
    for (const Json& member : json.Members()) {
      table[member.Name()] = ReadJsonChild<T>(member, member.Name(), author);
    }
    return table;
  }
};

// The names in a list such as "index, timer".
std::vector<std::string_view> SplitFieldList(std::string_view list);

template <class T>
struct JsonRecordCodec {
  static void Write(JsonWriter& out, const T& record) {
    auto name = Names().begin();
    out.BeginRecord(T::kTypeName);
    record.VisitFields([&]<class... Fields>(const Fields&... fields) {
      ((out.Key(*name++), JsonCodec<Fields>::Write(out, fields)), ...);
    });
    out.EndObject();
  }

  static T Read(const Json& json, JsonAuthor author) {
    if (author == JsonAuthor::Designer) RefuseUnknownMembers(json);
    T record{};
    auto name = Names().begin();
    record.VisitFields([&](auto&... fields) { (ReadField(json, *name++, fields, author), ...); });
    return record;
  }

 private:
  static const std::vector<std::string_view>& Names() {
    static const std::vector<std::string_view> names = SplitFieldList(T::kFieldList);
    return names;
  }

  template <class Field>
  static void ReadField(const Json& json, std::string_view name, Field& field, JsonAuthor author) {
    if (const Json* member = json.Find(name)) field = ReadJsonChild<Field>(*member, name, author);
  }

  static void RefuseUnknownMembers(const Json& json) {
    for (const Json& member : json.Members()) {
      if (std::find(Names().begin(), Names().end(), member.Name()) == Names().end()) {
        throw JsonError("there is no such field").Within(member.Name());
      }
    }
  }
};

template <class T>
requires requires { T::kFieldList; }
struct JsonCodec<T> : JsonRecordCodec<T> {};

}  // namespace pluvenna
