/*
 * Builds JSON by appending to one string, with no tree in between. Values, keys and opening
 * brackets all pass through Separate, which tells from the last character written whether a comma
 * is due, so a caller only issues tokens in document order and pairs its brackets. The helpers up
 * front turn names, numbers and characters into text. ExpectTypeHint is the reading side of the
 * hint that BeginRecord writes.
 */
#include <fmt/format.h>

#include <cmath>
#include <iterator>

#include "base/json.h"
#include "base/text_format.h"
#include "base/utf8.h"

namespace pluvenna {
namespace {

// Stored texts hold this after every type's name, so it can never change.
constexpr std::string_view kModuleName = "Pluvenna";

std::string TypeHint(std::string_view typeName) { return fmt::format("{}, {}", typeName, kModuleName); }

// The short form where it reads back as the same number, and otherwise the long one, which always does.
template <class Real>
std::string RealText(Real value, int shortDigits, int longDigits) {
  // JSON has no spelling for NaN or infinity, so neither comes back as a number.
  if (!std::isfinite(value)) return "null";
  const std::string text = GeneralText(value, shortDigits);
  // 0.1f stays "0.1", but a third as a float reads back differently from "0.3333333" and becomes
  // "0.333333343".
  return ParseNumber<Real>(text) == value ? text : GeneralText(value, longDigits);
}

void AppendEscaped(std::string& text, char32_t code) {
  switch (code) {
    case '"': text += "\\\""; return;
    case '\\': text += "\\\\"; return;
    case '\b': text += "\\b"; return;
    case '\t': text += "\\t"; return;
    case '\n': text += "\\n"; return;
    case '\f': text += "\\f"; return;
    case '\r': text += "\\r"; return;
  }
  if (code >= ' ' && code <= '~' && code != '<') {
    text += static_cast<char>(code);
  } else if (code <= 0xFFFF) {
    fmt::format_to(std::back_inserter(text), "\\u{:04X}", static_cast<unsigned>(code));
  } else {
    // A surrogate pair.
    AppendEscaped(text, 0xD800 + ((code - 0x10000) >> 10));
    // U+1F600 gives D83D and DE00. Both halves are below 0x10000, so the recursion ends one level
    // down.
    AppendEscaped(text, 0xDC00 + (code & 0x3FF));
  }
}

}  // namespace

void JsonWriter::Separate() {
  // A trailing ':' means that a key awaits its value. A string that ends in a bracket cannot
  // mislead this, because its closing quote comes last.
  if (!text.empty() && text.back() != '{' && text.back() != '[' && text.back() != ':') text += ',';
}

void JsonWriter::Open(char bracket) {
  if (++depth > kMaxJsonDepth) throw JsonError("the value is nested too deeply");
  Separate();
  text += bracket;
}

// Skips Separate, since JSON allows no comma before a closing bracket.
void JsonWriter::Close(char bracket) {
  --depth;
  text += bracket;
}

void JsonWriter::BeginRecord(std::string_view typeName) {
  BeginObject();
  // An empty hint key turns hints off; otherwise the hint precedes the record's fields.
  if (hintKey.empty()) return;
  Key(hintKey);
  String(TypeHint(typeName));
}

void JsonWriter::BeginObject() { Open('{'); }
void JsonWriter::EndObject() { Close('}'); }
void JsonWriter::BeginArray() { Open('['); }
void JsonWriter::EndArray() { Close(']'); }

void JsonWriter::Key(std::string_view key) {
  String(key);
  text += ':';
}

void JsonWriter::Null() { Literal("null"); }
void JsonWriter::Bool(bool value) { Literal(value ? "true" : "false"); }
void JsonWriter::Integer(std::int64_t value) { Literal(std::to_string(value)); }
void JsonWriter::Float(float value) { Literal(RealText(value, 7, 9)); }
void JsonWriter::Double(double value) { Literal(RealText(value, 15, 17)); }

void JsonWriter::Literal(std::string_view token) {
  Separate();
  text += token;
}

void JsonWriter::String(std::string_view value) {
  Literal("\"");
  while (!value.empty()) AppendEscaped(text, TakeCodePoint(value));
  text += '"';
}

void ExpectTypeHint(const Json& record, std::string_view hintKey, std::string_view typeName) {
  const Json* const hint = record.Find(hintKey);
  // Only the type counts. The module after the comma may be that of any program that wrote the text.
  const std::string_view stated = hint && hint->IsString() ? hint->AsString() : std::string_view();
  // Without a comma, find gives npos and the whole hint is compared. A missing hint compares as
  // empty text.
  if (stated.substr(0, stated.find(',')) != typeName) {
    throw JsonError(fmt::format("the text does not say that it is a {}", typeName));
  }
}

}  // namespace pluvenna
