#include "server/guarded_server.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <limits>

namespace pluvenna {
namespace {

using namespace std::chrono_literals;
using Stopwatch = std::chrono::steady_clock;

struct Allowance {
  std::size_t bytes;
  Stopwatch::duration time;
};

constexpr Allowance kHead{16 << 10, 10s};
// A body that declares too great a length is read and dropped, so that its sender hears the refusal.
constexpr Allowance kDeclaredBody{std::numeric_limits<std::size_t>::max(), 60s};
// The library keeps the line before each chunk, however long that is.
constexpr Allowance kChunkedBody{2 * kMaxBodyBytes, 60s};

// A connection that fails once it has used up what it was allowed.
class RationedStream final : public httplib::Stream {
 public:
  explicit RationedStream(Stream& connection) : connection(connection) { Allow(kHead); }

  void Allow(Allowance allowance) {
    bytesLeft = allowance.bytes;
    deadline = Stopwatch::now() + allowance.time;
  }

  ssize_t read(char* bytes, std::size_t count) override {
    if (bytesLeft == 0 || Overdue()) return -1;
    const ssize_t taken = connection.read(bytes, std::min(count, bytesLeft));
    if (taken > 0) bytesLeft -= static_cast<std::size_t>(taken);
    return taken;
  }

  ssize_t write(const char* bytes, std::size_t count) override {
    return Overdue() ? -1 : connection.write(bytes, count);
  }

  bool is_readable() const override { return connection.is_readable(); }
  bool is_writable() const override { return connection.is_writable(); }
  socket_t socket() const override { return connection.socket(); }
  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    connection.get_remote_ip_and_port(ip, port);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    connection.get_local_ip_and_port(ip, port);
  }

 private:
  bool Overdue() const { return Stopwatch::now() > deadline; }

  Stream& connection;
  std::size_t bytesLeft = 0;
  Stopwatch::time_point deadline;
};

class GuardedServer final : public httplib::Server {
 public:
  GuardedServer() { set_payload_max_length(kMaxBodyBytes); }

 private:
  // A connection that stayed open would hold a worker, and a player sends a request now and then at most.
  bool process_and_close_socket(socket_t socket) override {
    const bool answered = httplib::detail::process_client_socket(
        socket, read_timeout_sec_, read_timeout_usec_, write_timeout_sec_, write_timeout_usec_,
        [this](httplib::Stream& connection) { return AnswerOnce(connection); });
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return answered;
  }

  bool AnswerOnce(httplib::Stream& connection) {
    RationedStream stream(connection);
    bool closed = false;
    return process_request(stream, true, closed, [&stream](httplib::Request& head) {
      stream.Allow(head.has_header("Transfer-Encoding") ? kChunkedBody : kDeclaredBody);
      head.headers.erase("Accept-Encoding");
      // The library does not survive a range that lies outside the reply.
      head.ranges.clear();
    });
  }
};

}  // namespace

std::unique_ptr<httplib::Server> MakeGuardedServer() { return std::make_unique<GuardedServer>(); }

}  // namespace pluvenna
