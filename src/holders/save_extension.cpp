/*
 * Loads and stores groups of texts in the settings, with a fallback copy for each. A TextSet names
 * the keys that belong together and the function that reads them as one record. Examine tries the
 * current texts, then the good copy, and writes nothing itself. LoadOrRecover acts on what Examine
 * found: it renews the good copy, or sets the damaged texts aside and puts the good copy in their
 * place, and then flushes.
 */
#include "holders/save_extension.h"

#include <algorithm>
#include <span>

#include "base/log.h"
#include "base/user_error.h"
#include "data/constants.h"
#include "data/field_check.h"

namespace pluvenna::SaveExtension {
namespace {

// Beside each key, the store holds the last good copy of its text and the last text found damaged.
constexpr const char* kCurrent = "";
constexpr const char* kGood = ".good";
constexpr const char* kDamaged = ".damaged";

// Texts that only make sense together, and how to read them.
template <class Record>
struct TextSet {
  const char* description;
  std::span<const char* const> keys;
  Record (*read)(const ISaveData&);
};

GameInfoData ReadGameInfo(const ISaveData& texts) {
  std::optional<GameInfoData> record = Load<GameInfoData>(texts.data.at(DATA::GAME_INFO).data);
  // A missing text counts as damage here, so Examine goes on to the good copy instead of reporting
  // a device without an account.
  if (!record) throw JsonError("the record is missing");
  // Both ends are allowed: 0 and kLargestRequestNumber pass, -1 does not.
  if (record->requestNumber < 0 || record->requestNumber > kLargestRequestNumber) {
    Reject("requestNumber", fmt::format("must be from 0 to {}", kLargestRequestNumber));
  }
  return std::move(*record);
}

constexpr std::array kGameInfoKeys{DATA::GAME_INFO};
constexpr TextSet<GameInfoData> kGameInfo{"account record", kGameInfoKeys, ReadGameInfo};
constexpr TextSet<SavedGame> kGame{"saved game", kSaveSlotKeys, ReadSavedGame};

// Files each text under its plain key whichever copy it came from, so one read function serves
// both. With kGood, the text stored at key + ".good" is filled in under key.
ISaveData TextsOf(const StoredSettings& settings, std::span<const char* const> keys, const char* copy) {
  ISaveData texts;
  for (const std::string key : keys) texts.Fill(key, settings.GetString(key + copy));
  return texts;
}

bool AllEmpty(const ISaveData& texts) {
  return std::all_of(texts.data.begin(), texts.data.end(),
                     [](const auto& entry) { return entry.second.data.empty(); });
}

void CopyTexts(StoredSettings& settings, std::span<const char* const> keys, const char* from,
               const char* to) {
  for (const std::string key : keys) settings.SetString(key + to, settings.GetString(key + from));
}

template <class Record>
struct Finding {
  std::optional<Record> record;
  // What is wrong with the current texts, when the record had to come from the good copy.
  std::string damage;
};

template <class Record>
Finding<Record> Examine(const StoredSettings& settings, const TextSet<Record>& set) {
  const ISaveData current = TextsOf(settings, set.keys, kCurrent);
  const ISaveData good = TextsOf(settings, set.keys, kGood);
  // Both copies must be empty to mean a new player. If the current texts alone are gone, reading
  // goes on and can still end at the good copy.
  if (AllEmpty(current) && AllEmpty(good)) return {};

  std::string damage;
  try {
    // `damage` stays empty here, which is how LoadOrRecover knows that the current texts were
    // read.
    return {set.read(current)};
  } catch (const JsonError& error) {
    // The message is copied because the exception ends with this handler, while the text is still
    // needed for the finding or the UserError.
    damage = error.what();
  }
  try {
    return {set.read(good), damage};
  } catch (const JsonError&) {
    throw UserError(
        fmt::format("The {} in {} is damaged ({}) and has no good copy. Restore that folder, or move it away "
                    "to start anew.",
                    set.description, settings.Folder().string(), damage));
  }
}

template <class Record>
std::optional<Record> LoadOrRecover(StoredSettings& settings, const TextSet<Record>& set) {
  Finding<Record> finding = Examine(settings, set);
  if (!finding.record) return std::nullopt;

  if (finding.damage.empty()) {
    // The set is copied only after all of it was read together, so the good copy does not mix
    // slots from different saves.
    CopyTexts(settings, set.keys, kCurrent, kGood);
  } else {
    LogWarning(
        "The {} is damaged ({}). Its last good copy takes its place; the damaged texts stay under *{}.",
        set.description, finding.damage, kDamaged);
    // The order matters: the next copy overwrites the current texts, so they must be set aside
    // first.
    CopyTexts(settings, set.keys, kCurrent, kDamaged);
    CopyTexts(settings, set.keys, kGood, kCurrent);
  }
  settings.Flush();
  return std::move(finding.record);
}

}  // namespace

std::optional<SavedGame> LoadGame(StoredSettings& settings) { return LoadOrRecover(settings, kGame); }

std::optional<GameInfoData> LoadGameInfo(StoredSettings& settings) {
  return LoadOrRecover(settings, kGameInfo);
}

void SaveGameInfo(StoredSettings& settings, const GameInfoData& record) {
  settings.SetString(DATA::GAME_INFO, SlimeUtility::ConvertDataString(DATA::GAME_INFO, record));
  // Copies the text that the line above has just put in the settings, so it has to come second.
  CopyTexts(settings, kGameInfoKeys, kCurrent, kGood);
  settings.Flush();
}

// The findings are dropped, as only the exception matters. The account record goes first, so it is
// the one reported when both are beyond repair.
void CheckStore(const StoredSettings& settings) {
  Examine(settings, kGameInfo);
  Examine(settings, kGame);
}

}  // namespace pluvenna::SaveExtension
