// JSON texts: a parsed value and a writer of the one compact form that the game stores and sends.
// base/json_codec.h maps whole records onto these.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pluvenna {

// Texts nested deeper than this are refused, in both directions.
inline constexpr int kMaxJsonDepth = 25;

// A text that is no JSON, or a value that does not fit where it stands. The message names the place, as in
// "data.3.level: expected a whole number", and never quotes a value, which might be a credential.
class JsonError : public std::runtime_error {
 public:
  explicit JsonError(const std::string& problem) : std::runtime_error(problem) {}

  // The same error, as seen from the object or array that holds the value under `step`.
  JsonError Within(std::string_view step) const;

 private:
  bool hasPath = false;
};

class Json {
 public:
  enum class Kind { Null, Bool, Number, String, Array, Object };

  // Throws a JsonError for anything but exactly one value in valid UTF-8.
  static Json Parse(std::string_view text);

  bool IsNull() const { return kind == Kind::Null; }
  bool IsString() const { return kind == Kind::String; }

  // Each of these throws a JsonError when the value is of another kind. A number may also stand in a string.
  bool AsBool() const;
  std::int64_t AsInteger() const;
  float AsFloat() const;
  double AsDouble() const;
  const std::string& AsNumberText() const;
  const std::string& AsString() const;
  const std::vector<Json>& Items() const;
  const std::vector<Json>& Members() const;

  // The key of a value that is a member of an object.
  const std::string& Name() const { return name; }

  // The member of this object called `key`, or null.
  const Json* Find(std::string_view key) const;

 private:
  class Builder;

  void Expect(Kind expected, const char* description) const;

  Kind kind = Kind::Null;
  bool truth = false;
  std::string name;
  // Numbers keep their text, or long decimals would lose digits.
  std::string text;
  std::vector<Json> children;
};

// Writes one line of pure ASCII without white space.
class JsonWriter {
 public:
  // With a hint key, every record opens with a member of that name which states the record's type.
  explicit JsonWriter(std::string_view hintKey = {}) : hintKey(hintKey) {}

  void BeginRecord(std::string_view typeName);
  void BeginObject();
  void Key(std::string_view key);
  void EndObject();
  void BeginArray();
  void EndArray();

  void Null();
  void Bool(bool value);
  void Integer(std::int64_t value);
  void Float(float value);
  void Double(double value);
  // Writes `token`, such as the digits of a number, as it stands.
  void Literal(std::string_view token);
  void String(std::string_view value);

  std::string Take() { return std::move(text); }

 private:
  void Separate();
  void Open(char bracket);
  void Close(char bracket);

  std::string hintKey;
  std::string text;
  int depth = 0;
};

// Throws a JsonError unless `record` states under `hintKey` that it is of this type.
void ExpectTypeHint(const Json& record, std::string_view hintKey, std::string_view typeName);

}  // namespace pluvenna
