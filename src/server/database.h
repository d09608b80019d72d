// The server's SQLite connection: transactions, and statements that are prepared once and always take their
// values as parameters. Owned by ServerStore.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace pluvenna {

class Database {
 public:
  // Texts are stored as their bytes, whatever those are.
  using Value = std::variant<std::int64_t, std::string_view>;
  // Every column as text.
  using Row = std::vector<std::string>;

  // Throws a UserError when the file cannot be used.
  Database(const std::filesystem::path& file, const char* schema);
  ~Database();

  // Runs `work` alone, also against other processes, and keeps its changes only if it does not throw.
  void Transact(const std::function<void()>& work);

  // Only inside Transact. `sql` is a string literal: its address is the key of its prepared form.
  std::vector<Row> Run(const char* sql, std::initializer_list<Value> values = {});

 private:
  SQLite::Statement& Prepared(const char* sql);

  std::mutex mutex;
  std::unique_ptr<SQLite::Database> connection;
  std::unordered_map<const char*, std::unique_ptr<SQLite::Statement>> statements;
};

}  // namespace pluvenna
