// An HTTP server on loopback that gives every request the same answer, however wrong, and remembers the last.
#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace pluvenna {

class StubServer {
 public:
  struct Answer {
    std::string body;
    int status = 200;
    std::chrono::milliseconds delay{};
  };

  StubServer();
  ~StubServer();

  const std::string& Url() const { return url; }
  void AnswerWith(Answer next);
  // "METHOD /path?query body"
  std::string LastRequest() const;

 private:
  std::unique_ptr<httplib::Server> server;
  std::string url;
  mutable std::mutex mutex;
  Answer answer;
  std::string lastRequest;
  std::thread thread;
};

}  // namespace pluvenna
