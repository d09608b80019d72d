// The game's server: accounts, cash, mail, cloud saves and pictures, over HTTP. The game runs one inside its
// own process, and pluvenna-server runs one alone. Its methods may be called while it is serving.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "server/mail.h"
#include "server/server_options.h"

namespace pluvenna {

struct BalanceTables;
struct SecurityData;
class Clock;
class HttpFront;
class ServerStore;

class GameServer {
 public:
  // Opens the database in `dataFolder`, creating both as needed, or throws a UserError. The tables and the
  // clock must outlive the server.
  GameServer(const std::filesystem::path& dataFolder, const BalanceTables& balance, const Clock& clock,
             ServerOptions options = {});
  // Finishes the requests in hand.
  ~GameServer();

  // Starts serving on threads of its own and returns the base address. Port 0 is any free port. Throws a
  // UserError when the address cannot be had.
  std::string Listen(const std::string& host = "127.0.0.1", int port = 0);

  // What an operator can do. Each throws a UserError when there is no such member.
  void SendMail(std::int64_t memberIdx, const Mail& mail);
  void SetBanned(std::int64_t memberIdx, bool banned);
  // The member sees the change with the next reply.
  void EditAccount(std::int64_t memberIdx, const std::function<void(SecurityData&)>& edit);

 private:
  const BalanceTables& balance;
  const Clock& clock;
  ServerOptions options;
  std::unique_ptr<ServerStore> store;
  std::unique_ptr<HttpFront> front;
};

}  // namespace pluvenna
