/*
 * Checks the options, opens the store and, once Listen is called, puts an HTTP front before it
 * that answers from the same store, balance tables and clock. An operator's changes take another
 * way in: each goes through EditMember, which loads a member, changes it and writes it back in one
 * store transaction.
 */
#include "server/game_server.h"

#include <fmt/format.h>

#include "base/crypto.h"
#include "base/user_error.h"
#include "server/client_version.h"
#include "server/http_front.h"

namespace pluvenna {
namespace {

// An empty version or key skips its check. This runs before the store is opened, so a bad option
// throws before the database is touched.
ServerOptions Checked(ServerOptions options) {
  if (!options.leastVersion.empty() && !ParseVersion(options.leastVersion)) {
    throw UserError("The least version must be numbers between points, such as 1.2.0.");
  }
  if (!options.storeKey.empty() && !IsPublicKey(options.storeKey)) {
    throw UserError("The store key must be a public key of 64 hexadecimal digits.");
  }
  return options;
}

// Update writes the whole member back, so it must share a transaction with the read, or a request
// served in between could lose its changes.
void EditMember(ServerStore& store, std::int64_t memberIdx, const std::function<void(Member&)>& edit) {
  store.Transact([&] {
    std::optional<Member> member = store.FindMember(memberIdx);
    if (!member) throw UserError(fmt::format("There is no member number {} on this server.", memberIdx));
    edit(*member);
    store.Update(*member);
  });
}

}  // namespace

GameServer::GameServer(const std::filesystem::path& dataFolder, const BalanceTables& balance,
                       const Clock& clock, ServerOptions options)
    : balance(balance),
      clock(clock),
      options(Checked(std::move(options))),
      store(std::make_unique<ServerStore>(dataFolder)) {}

// The front is declared last and so goes first: its threads are joined while the store still
// exists.
GameServer::~GameServer() = default;

std::string GameServer::Listen(const std::string& host, int port) {
  front = std::make_unique<HttpFront>(ServerContext{*store, balance, clock, options}, host, port);
  const bool ipv6 = host.find(':') != std::string::npos;
  return fmt::format("http://{}:{}/", ipv6 ? '[' + host + ']' : host, front->Port());
}

void GameServer::SendMail(std::int64_t memberIdx, const Mail& mail) {
  EditMember(*store, memberIdx, [&](const Member& member) { store->AddMail(member.idx, mail); });
}

void GameServer::SetBanned(std::int64_t memberIdx, bool banned) {
  EditMember(*store, memberIdx, [&](Member& member) { member.banned = banned; });
}

void GameServer::EditAccount(std::int64_t memberIdx, const std::function<void(SecurityData&)>& edit) {
  EditMember(*store, memberIdx, [&](Member& member) { edit(member.account); });
}

}  // namespace pluvenna
