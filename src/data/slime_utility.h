// Records as the type-hinted texts that are stored on the device and sent to the server.
// holders/save_extension.h adds the forms that go straight to the stored settings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/custom_converter.h"

namespace pluvenna::SlimeUtility {

// The text of `record`, in which every record opens with a member named `szKey` that states its type.
template <class Record>
std::string ConvertDataString(std::string_view szKey, const Record& record) {
  return ToJson(record, szKey);
}

// The record in `data`, or nothing for an empty text. Throws a JsonError when the text is no JSON, does not
// fit the record, or does not say under `szKey` that it is one.
template <class Record>
std::optional<Record> GetData(std::string_view szKey, std::string_view data) {
  if (data.empty()) return std::nullopt;
  const Json json = Json::Parse(data);
  ExpectTypeHint(json, szKey, Record::kTypeName);
  return JsonCodec<Record>::Read(json, JsonAuthor::Program);
}

// The bytes as UTF-8 text, with U+FFFD in place of whatever is not.
std::string ByteToString(std::string_view bytes);

}  // namespace pluvenna::SlimeUtility
