#include "platform/stored_settings.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <unistd.h>

#include "base/log.h"
#include "base/text_format.h"
#include "base/user_error.h"

namespace pluvenna {

StoredSettings::StoredSettings(const std::filesystem::path& file) {
  // SQLite would open it for reading, and the player would learn too late that nothing is being saved.
  if (exists(file) && access(file.c_str(), W_OK) != 0) {
    throw UserError(
        fmt::format("Cannot write to the saved game in {}: make that file writable.", file.string()));
  }
  try {
    database =
        std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // With a write-ahead log a commit is whole without waiting for the disk, which would stall a frame.
    database->exec(
        "PRAGMA journal_mode = WAL;"
        "PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value BLOB NOT NULL)");
    SQLite::Statement rows(*database, "SELECT key, value FROM settings");
    while (rows.executeStep()) values.emplace(rows.getColumn(0).getString(), rows.getColumn(1).getString());
  } catch (const SQLite::Exception& error) {
    throw UserError(fmt::format("Cannot read the saved game in {} ({}): restore that file or move it away.",
                                file.string(), error.what()));
  }
}

StoredSettings::~StoredSettings() { Flush(); }

std::filesystem::path StoredSettings::Folder() const {
  return std::filesystem::path(database->getFilename()).parent_path();
}

bool StoredSettings::HasKey(std::string_view key) const { return values.contains(key); }

std::string StoredSettings::GetString(std::string_view key, std::string_view fallback) const {
  const auto found = values.find(key);
  return found == values.end() ? std::string(fallback) : found->second;
}

int StoredSettings::GetInt(std::string_view key, int fallback) const {
  return ParseNumber(GetString(key)).value_or(fallback);
}

void StoredSettings::SetString(std::string_view key, std::string value) {
  const auto [entry, added] = values.try_emplace(std::string(key));
  if (!added && entry->second == value) return;
  entry->second = std::move(value);
  changedKeys.emplace(key);
}

void StoredSettings::SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

void StoredSettings::DeleteKey(std::string_view key) {
  if (values.erase(std::string(key)) > 0) changedKeys.emplace(key);
}

bool StoredSettings::Flush() {
  if (changedKeys.empty()) return true;
  try {
    WriteChanges();
  } catch (const SQLite::Exception& error) {
    LogError("Cannot write {}: {}. The last save is intact.", database->getFilename(), error.what());
    return false;
  }
  changedKeys.clear();
  return true;
}

void StoredSettings::WriteChanges() {
  SQLite::Transaction transaction(*database);
  SQLite::Statement store(*database, "INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)");
  SQLite::Statement erase(*database, "DELETE FROM settings WHERE key = ?");
  for (const std::string& key : changedKeys) {
    const auto found = values.find(key);
    SQLite::Statement& statement = found == values.end() ? erase : store;
    statement.bind(1, key);
    if (found != values.end()) {
      statement.bindNoCopy(2, found->second.data(), static_cast<int>(found->second.size()));
    }
    statement.exec();
    statement.reset();
  }
  transaction.commit();
}

}  // namespace pluvenna
