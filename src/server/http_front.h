// Listens for HTTP requests, on cpp-httplib, and hands them to Route. Owned by GameServer.
#pragma once

#include <memory>
#include <string>
#include <thread>

#include "server/call.h"

namespace httplib {
class Server;
}

namespace pluvenna {

class HttpFront {
 public:
  // Is serving when it returns. Throws a UserError when the address cannot be had.
  HttpFront(const ServerContext& context, const std::string& host, int wantedPort);
  // Finishes the requests in hand.
  ~HttpFront();

  int Port() const { return port; }

 private:
  void Configure();
  void Bind(const std::string& host, int wantedPort);

  ServerContext context;
  std::unique_ptr<httplib::Server> server;
  int port = 0;
  std::thread acceptor;
};

}  // namespace pluvenna
