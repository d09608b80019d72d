/*
 * Defines how decimals and amounts pass through JSON. Amounts are written as records, but the
 * reader's form depends on the author.
 */
#include "data/custom_converter.h"

#include <stdexcept>

namespace pluvenna {
namespace {

bool SurvivesAsDouble(Decimal value) {
  try {
    return Decimal(value.ToDouble()) == value;
  } catch (const std::overflow_error&) {
    // The very largest decimals round up, out of the range.
    return false;
  }
}

}  // namespace

void JsonCodec<Decimal>::Write(JsonWriter& out, Decimal value) {
  // A decimal that a double would alter, such as 9007199254740993, is quoted to keep its digits.
  SurvivesAsDouble(value) ? out.Literal(value.ToString()) : out.String(value.ToString());
}

Decimal JsonCodec<Decimal>::Read(const Json& json, JsonAuthor) {
  const std::optional<Decimal> value = Decimal::Parse(json.AsNumberText());
  if (!value) throw JsonError("expected a decimal number");
  return *value;
}

void JsonCodec<Cost>::Write(JsonWriter& out, const Cost& amount) {
  JsonRecordCodec<Cost>::Write(out, amount);
}

Cost JsonCodec<Cost>::Read(const Json& json, JsonAuthor author) {
  // Program data holds the record that Write produces. Other authors' text goes through
  // Cost::Parse, which normalises: 1500 becomes 1.5 at group 1, the same as "1.5A".
  if (author == JsonAuthor::Program) return JsonRecordCodec<Cost>::Read(json, author);
  const std::optional<Cost> amount = Cost::Parse(json.AsNumberText());
  if (!amount) throw JsonError("expected an amount such as \"1.5B\"");
  return *amount;
}

}  // namespace pluvenna
