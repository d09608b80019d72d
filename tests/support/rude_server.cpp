/*
 * Accepts connections on one thread and answers each on a thread of its own with raw bytes,
 * according to the manner. An answer never closes its socket; at most it shuts the sending side.
 * Accept closes them all once the destructor has shut the listener down and so ended its loop.
 */
#include "support/rude_server.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>

#include "base/random.h"

namespace pluvenna {
namespace {

using namespace std::chrono_literals;

constexpr auto kBreath = 5ms;
constexpr std::size_t kBlock = 1 << 16;
// About a million million bytes, a length that no client sees fulfilled.
constexpr std::size_t kEndless = std::size_t{1} << 40;

std::string Head(std::size_t length) {
  return fmt::format("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: {}\r\n\r\n", length);
}

std::string Response(const std::string& body) { return Head(body.size()) + body; }

std::string Noise() {
  // The fixed seed gives the same noise each time.
  Random random(1);
  std::string bytes(kBlock, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random.Next());
  return bytes;
}

// False once the client has gone.
bool Send(int connection, std::string_view bytes) {
  // MSG_NOSIGNAL turns a write to a closed connection into an error, where SIGPIPE would end the
  // test program. A partial send counts as failure too.
  return send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

// Takes what one read brings, at most 64 KiB, and does not look at it.
bool Receive(int connection) {
  std::string bytes(kBlock, '\0');
  return recv(connection, bytes.data(), bytes.size(), 0) > 0;
}

void SendSlowly(int connection, std::string_view bytes) {
  constexpr std::size_t kPieces = 20;
  // The added one keeps a piece from being empty and the count within kPieces: 100 bytes go as 17
  // pieces of up to 6.
  const std::size_t piece = bytes.size() / kPieces + 1;
  for (std::size_t at = 0; at < bytes.size() && Send(connection, bytes.substr(at, piece)); at += piece) {
    std::this_thread::sleep_for(kBreath);
  }
}

}  // namespace

RudeServer::RudeServer(Manner manner, std::string reply)
    : manner(manner), reply(std::move(reply)), listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* const generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  // The port was left at zero for the system to choose, and getsockname writes the choice back
  // into `address`.
  if (bind(listener, generic, size) || listen(listener, SOMAXCONN) || getsockname(listener, generic, &size)) {
    throw std::system_error(errno, std::generic_category(), "Cannot listen on loopback");
  }
  url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
  thread = std::thread(&RudeServer::Accept, this);
}

RudeServer::~RudeServer() {
  // Wakes the blocked accept4 with an error. The descriptor is closed only after the join, while
  // no thread can still use it.
  shutdown(listener, SHUT_RDWR);
  thread.join();
  close(listener);
}

void RudeServer::Accept() const {
  std::vector<int> connections;
  std::vector<std::jthread> answers;
  for (int connection; (connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
    connections.push_back(connection);
    answers.emplace_back([this, connection] { Answer(connection); });
  }
  // Makes pending reads and sends fail, so that the endless manners finish. Clearing `answers`
  // then joins their threads, and only after that may the descriptors be closed.
  for (const int connection : connections) shutdown(connection, SHUT_RDWR);
  answers.clear();
  for (const int connection : connections) close(connection);
}

void RudeServer::Answer(int connection) const {
  Receive(connection);
  switch (manner) {
    case Manner::Slow: SendSlowly(connection, Response(reply)); break;
    // Returning without the shutdown below leaves the connection open, so the client waits on.
    case Manner::Silent: return;
    case Manner::HangsUp: break;
    case Manner::Noise: Send(connection, Noise()); break;
    case Manner::NoisyBody: Send(connection, Response(Noise())); break;
    // The length is that of the cut body: "abcdef" goes out as "abc" with a length of 3.
    case Manner::HalfBody: Send(connection, Response(reply.substr(0, reply.size() / 2))); break;
    case Manner::CutOff: Send(connection, Head(kEndless) + reply); break;
    case Manner::Stalls: Send(connection, Head(kEndless) + reply); return;
    case Manner::Drips:
      Send(connection, Head(kEndless) + reply);
      while (Send(connection, " ")) std::this_thread::sleep_for(kBreath);
      break;
    case Manner::Floods:
      Send(connection, Head(kEndless) + reply);
      for (const std::string blanks(kBlock, ' '); Send(connection, blanks);) continue;
      break;
  }
  // Tells the client that no more will come, yet leaves the descriptor for Accept to close.
  shutdown(connection, SHUT_WR);
}

}  // namespace pluvenna
