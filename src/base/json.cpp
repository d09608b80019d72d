#include "base/json.h"

#include <fmt/format.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/text_format.h"

namespace pluvenna {
namespace {

// The longest key that an error's path repeats.
constexpr std::size_t kMaxStepLength = 40;

template <class Real>
Real ParseReal(const std::string& text) {
  const std::optional<Real> value = ParseNumber<Real>(text);
  if (!value || !std::isfinite(*value)) throw JsonError("expected a number within range");
  return *value;
}

}  // namespace

JsonError JsonError::Within(std::string_view step) const {
  JsonError outer(fmt::format("{}{}{}", step.substr(0, kMaxStepLength), hasPath ? "." : ": ", what()));
  outer.hasPath = true;
  return outer;
}

// Receives the parser's events and grows the tree.
class Json::Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
 public:
  Json root;

  bool Null() { return Put(Kind::Null); }
  bool Bool(bool value) { return Put(Kind::Bool, {}, value); }
  bool RawNumber(const char* text, rapidjson::SizeType size, bool) { return Put(Kind::Number, {text, size}); }
  bool String(const char* text, rapidjson::SizeType size, bool) { return Put(Kind::String, {text, size}); }
  bool Key(const char* text, rapidjson::SizeType size, bool) {
    key.assign(text, size);
    return true;
  }
  bool StartObject() { return Put(Kind::Object); }
  bool StartArray() { return Put(Kind::Array); }
  bool EndObject(rapidjson::SizeType) { return Close(); }
  bool EndArray(rapidjson::SizeType) { return Close(); }

 private:
  bool Put(Kind kind, std::string_view text = {}, bool truth = false) {
    Json& value = open.empty() ? root : open.back()->children.emplace_back();
    value.kind = kind;
    value.truth = truth;
    value.name = std::exchange(key, {});
    value.text = text;
    if (kind == Kind::Object || kind == Kind::Array) open.push_back(&value);
    return open.size() <= kMaxJsonDepth;
  }

  bool Close() {
    open.pop_back();
    return true;
  }

  // The containers not yet closed. Only the innermost grows, so the pointers to the others stay valid.
  std::vector<Json*> open;
  std::string key;
};

Json Json::Parse(std::string_view text) {
  // The parser would take a zero byte for the end of the text.
  if (text.find('\0') != std::string_view::npos) throw JsonError("the text holds a zero byte");

  constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag |
                              rapidjson::kParseNumbersAsStringsFlag;
  rapidjson::MemoryStream stream(text.data(), text.size());
  Builder builder;
  const rapidjson::ParseResult result = rapidjson::Reader().Parse<kFlags>(stream, builder);
  if (!result.IsError()) return std::move(builder.root);

  const std::string_view before = text.substr(0, result.Offset());
  const bool tooDeep = result.Code() == rapidjson::kParseErrorTermination;
  throw JsonError(fmt::format("line {}, byte {}: {}", std::count(before.begin(), before.end(), '\n') + 1,
                              result.Offset(),
                              tooDeep ? "The text is nested too deeply." : GetParseError_En(result.Code())));
}

void Json::Expect(Kind expected, const char* description) const {
  if (kind != expected) throw JsonError(fmt::format("expected {}", description));
}

bool Json::AsBool() const {
  Expect(Kind::Bool, "true or false");
  return truth;
}

const std::string& Json::AsNumberText() const {
  if (kind != Kind::String) Expect(Kind::Number, "a number");
  return text;
}

std::int64_t Json::AsInteger() const {
  const std::optional<std::int64_t> value = ParseNumber<std::int64_t>(AsNumberText());
  if (!value) throw JsonError("expected a whole number");
  return *value;
}

float Json::AsFloat() const { return ParseReal<float>(AsNumberText()); }
double Json::AsDouble() const { return ParseReal<double>(AsNumberText()); }

const std::string& Json::AsString() const {
  Expect(Kind::String, "a text");
  return text;
}

const std::vector<Json>& Json::Items() const {
  Expect(Kind::Array, "a list");
  return children;
}

const std::vector<Json>& Json::Members() const {
  Expect(Kind::Object, "an object");
  return children;
}

const Json* Json::Find(std::string_view key) const {
  for (const Json& member : Members()) {
    if (member.name == key) return &member;
  }
  return nullptr;
}

}  // namespace pluvenna
