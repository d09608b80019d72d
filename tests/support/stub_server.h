// An HTTP server on loopback that gives every request the same answer, however wrong, and remembers the last.
// An endpoint may be given an answer of its own.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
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
  // Requests to `endpoint`, such as "version.json", get this answer in place of the common one.
  void AnswerWith(std::string_view endpoint, Answer next);
  // "METHOD /path?query body"
  std::string LastRequest() const;

 private:
  std::unique_ptr<httplib::Server> server;
  std::string url;
  mutable std::mutex mutex;
  Answer answer;
  std::map<std::string, Answer, std::less<>> endpointAnswers;
  std::string lastRequest;
  std::thread thread;
};

}  // namespace pluvenna
