// A proxy on loopback before the game's server that spoils the replies to chosen requests, as a poor
// connection does, or an intermediary that sends a request again when its reply is slow.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace pluvenna {

class FaultyProxy {
 public:
  enum class Fault {
    // Answers 502 and passes nothing on.
    ErrorBefore,
    // Passes the request on, and answers 502 in place of the server's reply.
    ErrorAfter,
    // Passes the request on, and hands over the first half of the reply.
    CutAfter,
    // Passes the request on twice, and hands over the second reply.
    SentTwice,
    // Passes the request on, and holds the server's reply back until Release, so that the replies to later
    // requests can be delivered before it.
    ReplyHeld,
    // Holds the request back until Release, so that the server answers later requests before it.
    RequestHeld,
  };

  // `upstream` is the server's base address, such as ServerData::URL holds.
  explicit FaultyProxy(std::string upstream);
  ~FaultyProxy();

  const std::string& Url() const { return url; }

  // The next request whose target holds `match` meets `fault`. Every other request passes as it is.
  void Spoil(std::string match, Fault fault);
  // The reply to the next request whose target holds `match` states `number`, whatever text it is, as the
  // last request number that the server carried out.
  void Restate(std::string match, std::string number);
  // While dead, every request is held back unanswered until Release, as one sent into a dead network.
  void SetDead(bool dead);
  // The spoils that no request has met yet.
  std::size_t Unmet() const;
  // Forgets them.
  void Clear();
  // The requests whose target holds `match`, spoiled or not.
  std::size_t Seen(std::string_view match) const;
  // The requests and replies held back.
  std::size_t Holding() const;
  // Lets them go on.
  void Release();

 private:
  void AwaitRelease();

  struct Spoiler {
    std::string match;
    std::optional<Fault> fault;
    std::optional<std::string> restated;
  };

  const std::string upstream;
  std::unique_ptr<httplib::Server> server;
  std::string url;
  mutable std::mutex mutex;
  std::condition_variable released;
  std::vector<Spoiler> spoilers;
  std::vector<std::string> targets;
  std::size_t holding = 0;
  // Counts the calls of Release, which a held reply waits for.
  std::size_t releases = 0;
  bool stopping = false;
  bool dead = false;
  std::thread thread;
};

}  // namespace pluvenna
