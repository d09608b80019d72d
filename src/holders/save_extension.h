// Records in the device's stored settings.
//
// What is stored can be damaged, and a player must never lose a game or an identity over it. So whatever
// loads whole is also kept as the last good copy. When a load fails, the damaged texts are kept aside and
// that copy takes their place. With no good copy, the load throws a UserError and writes nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/account_records.h"
#include "data/saved_game.h"
#include "data/slime_utility.h"
#include "platform/stored_settings.h"

namespace pluvenna {

namespace SlimeUtility {

// The record stored under `szKey` as it stands, or nothing. Throws a JsonError when it cannot be read.
template <class Record>
std::optional<Record> GetData(const StoredSettings& settings, std::string_view szKey) {
  return GetData<Record>(szKey, settings.GetString(szKey));
}

// Stores and flushes the record's text, and returns it.
template <class Record>
std::string SetData(StoredSettings& settings, std::string_view szKey, const Record& record) {
  std::string text = ConvertDataString(szKey, record);
  settings.SetString(szKey, text);
  settings.Flush();
  return text;
}

}  // namespace SlimeUtility

namespace SaveExtension {

// One of the five stored records, from its text or from the store as it stands: nothing is checked or
// repaired. Each gives nothing for an empty text, and throws a JsonError for one that cannot be read.
template <class Record>
std::optional<Record> Load(std::string_view data) {
  return SlimeUtility::GetData<Record>(Record::kStoredKey, data);
}

template <class Record>
std::optional<Record> Load(const StoredSettings& settings) {
  return SlimeUtility::GetData<Record>(settings, Record::kStoredKey);
}

// The four save slots, which load together or not at all. Nothing means a new player.
std::optional<SavedGame> LoadGame(StoredSettings& settings);

// The sign-in record. Nothing means that this device has never signed in.
std::optional<GameInfoData> LoadGameInfo(StoredSettings& settings);

// Stores the sign-in record. It holds a guest's only identity, so its good copy is written along with it.
void SaveGameInfo(StoredSettings& settings, const GameInfoData& record);

// Throws the UserError of a store that is beyond repair, and writes nothing. The application calls it at
// launch, before anything else has had a chance to write.
void CheckStore(const StoredSettings& settings);

}  // namespace SaveExtension
}  // namespace pluvenna
