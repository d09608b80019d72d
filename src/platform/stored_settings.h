// The device's stored texts and integers: save slots, the account record and the player's options.
// Owned by Platform. Main thread only.
//
// Reads and writes work on a copy in memory. Flush stores everything changed since the last flush in one
// transaction, so after a kill at any moment the store holds all of those changes or none of them.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace SQLite {
class Database;
}

namespace pluvenna {

class StoredSettings {
 public:
  // Opens or creates the store. Throws a UserError, and leaves the file as it is, when it cannot be read.
  explicit StoredSettings(const std::filesystem::path& file);
  // Flushes what is left.
  ~StoredSettings();

  // Where the store lies, for messages.
  std::filesystem::path Folder() const;

  bool HasKey(std::string_view key) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  int GetInt(std::string_view key, int fallback = 0) const;

  // A text may hold any bytes.
  void SetString(std::string_view key, std::string value);
  void SetInt(std::string_view key, int value);
  void DeleteKey(std::string_view key);

  // False when the write failed. The failure is logged, the stored values stay as they were, and the
  // changes wait for the next flush.
  bool Flush();

 private:
  void WriteChanges();

  std::unique_ptr<SQLite::Database> database;
  std::map<std::string, std::string, std::less<>> values;
  std::set<std::string> changedKeys;
};

}  // namespace pluvenna
