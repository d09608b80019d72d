/*
 * Turns each operation on members, mail, orders, saves and pictures into SQL with bound values,
 * and turns the rows, which come back as strings, into the server's structs. The member's idx ties
 * the tables together: AddMember hands it out, Update fills the row it names, and the other tables
 * refer to it. No method here opens a transaction, so a caller whose steps must stand or fall
 * together runs them inside one Transact.
 */
#include "server/server_store.h"

#include <fmt/format.h>

#include "base/files.h"
#include "base/json_codec.h"
#include "base/user_error.h"

namespace pluvenna {
namespace {

namespace fs = std::filesystem;

// Mail numbers are never used again, so a receipt that is sent twice cannot take a later letter.
constexpr const char* kSchema = R"(
  CREATE TABLE IF NOT EXISTS members (
    idx INTEGER PRIMARY KEY AUTOINCREMENT,
    id_digest BLOB NOT NULL UNIQUE,
    named INTEGER, banned INTEGER, nickname BLOB, save_time BLOB, account BLOB, ledger BLOB);
  CREATE TABLE IF NOT EXISTS mail (
    idx INTEGER PRIMARY KEY AUTOINCREMENT,
    member INTEGER NOT NULL REFERENCES members,
    content BLOB NOT NULL);
  CREATE INDEX IF NOT EXISTS mail_by_member ON mail (member);
  CREATE TABLE IF NOT EXISTS orders (
    id BLOB PRIMARY KEY,
    member INTEGER NOT NULL REFERENCES members);
  CREATE TABLE IF NOT EXISTS saves (
    member INTEGER PRIMARY KEY REFERENCES members,
    user BLOB NOT NULL, slimes BLOB NOT NULL, buildings BLOB NOT NULL, activities BLOB NOT NULL);
  CREATE TABLE IF NOT EXISTS pictures (
    member INTEGER NOT NULL REFERENCES members,
    name BLOB NOT NULL,
    bytes BLOB NOT NULL,
    PRIMARY KEY (member, name));
)";

// Called while the constructor's initialiser is evaluated, so the folder exists before the
// database is opened in it.
fs::path DatabaseFile(const fs::path& folder) {
  if (const std::error_code error = CreatePrivateFolder(folder)) {
    throw UserError(
        fmt::format("Cannot create the server's data folder {} ({}): name another with --data-dir.",
                    folder.string(), error.message()));
  }
  return folder / "server.db";
}

}  // namespace

// Every statement in kSchema says IF NOT EXISTS, so tables already in the file keep their rows,
// and a column added to the schema does not reach them.
ServerStore::ServerStore(const fs::path& folder) : database(DatabaseFile(folder), kSchema) {}

std::optional<Member> ServerStore::FindMember(std::int64_t idx) {
  const auto rows = database.Run(
      "SELECT id_digest, named, banned, nickname, save_time, account, ledger FROM members WHERE idx = ?",
      {idx});
  if (rows.empty()) return std::nullopt;
  const Database::Row& row = rows.front();
  // Fields are matched by position, so the SELECT list and these indexes change together. A flag
  // is true only when its text is exactly 1.
  return Member{.idx = idx,
                .idDigest = row[0],
                .named = row[1] == "1",
                .banned = row[2] == "1",
                .nickname = row[3],
                .saveTime = row[4],
                .account = FromJson<SecurityData>(row[5]),
                .ledger = FromJson<Ledger>(row[6])};
}

std::optional<Member> ServerStore::FindMemberByDigest(std::string_view idDigest) {
  const auto rows = database.Run("SELECT idx FROM members WHERE id_digest = ?", {idDigest});
  return rows.empty() ? std::nullopt : FindMember(std::stoll(rows[0][0]));
}

// The columns besides id_digest stay NULL until Update. Run both in one transaction, or FindMember
// may meet a row whose account and ledger hold no JSON. A digest that is already present breaks
// the UNIQUE rule.
std::int64_t ServerStore::AddMember(std::string_view idDigest) {
  return std::stoll(
      database.Run("INSERT INTO members (id_digest) VALUES (?) RETURNING idx", {idDigest})[0][0]);
}

// Writes the whole row, so a Member read before another change would undo that change; read and
// update within one transaction. An idx without a row changes nothing.
void ServerStore::Update(const Member& member) {
  database.Run(
      "UPDATE members SET id_digest = ?, named = ?, banned = ?, nickname = ?, save_time = ?, account = ?, "
      "ledger = ? WHERE idx = ?",
      {member.idDigest, member.named, member.banned, member.nickname, member.saveTime, ToJson(member.account),
       ToJson(member.ledger), member.idx});
}

void ServerStore::AddMail(std::int64_t member, const Mail& mail) {
  database.Run("INSERT INTO mail (member, content) VALUES (?, ?)", {member, ToJson(mail)});
}

std::vector<Letter> ServerStore::Mailbox(std::int64_t member) {
  std::vector<Letter> letters;
  for (const auto& row :
       database.Run("SELECT idx, content FROM mail WHERE member = ? ORDER BY idx", {member})) {
    letters.push_back({std::stoll(row[0]), FromJson<Mail>(row[1])});
  }
  return letters;
}

std::size_t ServerStore::MailCount(std::int64_t member) {
  // An aggregate yields one row even when nothing matches, so the first cell is there to read.
  return std::stoul(database.Run("SELECT count(*) FROM mail WHERE member = ?", {member})[0][0]);
}

void ServerStore::RemoveMail(std::int64_t letter) {
  database.Run("DELETE FROM mail WHERE idx = ?", {letter});
}

std::optional<std::int64_t> ServerStore::OrderOwner(std::string_view orderId) {
  const auto rows = database.Run("SELECT member FROM orders WHERE id = ?", {orderId});
  if (rows.empty()) return std::nullopt;
  return std::stoll(rows[0][0]);
}

// Comes after OrderOwner has found nothing, since an id can be inserted once. If member 7 reports
// an order twice, the second report finds 7 as its owner and adds nothing.
void ServerStore::AddOrder(std::string_view orderId, std::int64_t member) {
  database.Run("INSERT INTO orders (id, member) VALUES (?, ?)", {orderId, member});
}

// The key is the member, so a new save replaces the old one and its four parts change together.
void ServerStore::PutSave(std::int64_t member, const CloudSave& save) {
  database.Run(
      "INSERT OR REPLACE INTO saves (member, user, slimes, buildings, activities) VALUES (?, ?, ?, ?, ?)",
      {member, save.user, save.slimes, save.buildings, save.activities});
}

std::optional<CloudSave> ServerStore::FindSave(std::int64_t member) {
  const auto rows =
      database.Run("SELECT user, slimes, buildings, activities FROM saves WHERE member = ?", {member});
  if (rows.empty()) return std::nullopt;
  const Database::Row& row = rows.front();
  // All four fields are strings, so the compiler would not notice a SELECT list in another order
  // than CloudSave's.
  return CloudSave{row[0], row[1], row[2], row[3]};
}

void ServerStore::PutPicture(std::int64_t member, std::string_view name, std::string_view bytes) {
  database.Run("INSERT OR REPLACE INTO pictures (member, name, bytes) VALUES (?, ?, ?)",
               {member, name, bytes});
}

std::optional<std::string> ServerStore::FindPicture(std::int64_t member, std::string_view name) {
  auto rows = database.Run("SELECT bytes FROM pictures WHERE member = ? AND name = ?", {member, name});
  if (rows.empty()) return std::nullopt;
  return std::move(rows[0][0]);
}

std::size_t ServerStore::PictureCount(std::int64_t member) {
  return std::stoul(database.Run("SELECT count(*) FROM pictures WHERE member = ?", {member})[0][0]);
}

bool ServerStore::RemovePicture(std::int64_t member, std::string_view name) {
  // RETURNING gives a row for what was deleted, so an empty result means that no picture matched.
  return !database.Run("DELETE FROM pictures WHERE member = ? AND name = ? RETURNING 1", {member, name})
              .empty();
}

}  // namespace pluvenna
