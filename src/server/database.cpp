#include "server/database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

#include "base/user_error.h"

namespace pluvenna {
namespace {

// How long to wait for another process, such as an operator's command, to finish its transaction.
constexpr int kBusyMilliseconds = 5000;

void Bind(SQLite::Statement& statement, int position, const Database::Value& value) {
  if (const auto* number = std::get_if<std::int64_t>(&value)) {
    statement.bind(position, *number);
  } else {
    // SQLite takes a null pointer for NULL, and an empty view may hold one.
    const std::string_view bytes = std::get<std::string_view>(value);
    statement.bindNoCopy(position, bytes.empty() ? "" : bytes.data(), static_cast<int>(bytes.size()));
  }
}

}  // namespace

Database::Database(const std::filesystem::path& file, const char* schema) {
  try {
    connection = std::make_unique<SQLite::Database>(
        file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyMilliseconds);
    // A commit reaches the operating system before its reply leaves, so it survives the death of the process.
    connection->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
    connection->exec(schema);
  } catch (const SQLite::Exception& error) {
    throw UserError(
        fmt::format("Cannot use the server's database {} ({}): restore that file, which holds the accounts.",
                    file.string(), error.what()));
  }
}

Database::~Database() = default;

void Database::Transact(const std::function<void()>& work) {
  const std::lock_guard lock(mutex);
  Run("BEGIN IMMEDIATE");
  try {
    work();
    Run("COMMIT");
  } catch (...) {
    // After some failures, a full disk among them, SQLite has already rolled back.
    connection->tryExec("ROLLBACK");
    throw;
  }
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Value> values) {
  SQLite::Statement& statement = Prepared(sql);
  statement.tryReset();
  int position = 0;
  for (const Value& value : values) Bind(statement, ++position, value);

  std::vector<Row> rows;
  while (statement.executeStep()) {
    Row& row = rows.emplace_back();
    for (int column = 0; column < statement.getColumnCount(); ++column) {
      row.push_back(statement.getColumn(column).getString());
    }
  }
  return rows;
}

SQLite::Statement& Database::Prepared(const char* sql) {
  std::unique_ptr<SQLite::Statement>& statement = statements[sql];
  if (!statement) statement = std::make_unique<SQLite::Statement>(*connection, sql);
  return *statement;
}

}  // namespace pluvenna
