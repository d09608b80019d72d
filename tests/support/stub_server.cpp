/*
 * Runs an httplib server on its own thread. Each request notes itself and copies the answer in
 * force under the mutex, so a test may change answers at any time. The constructor returns only
 * once the server runs, and the destructor stops it and joins the thread.
 */
#include "support/stub_server.h"

#include <fmt/format.h>
#include <httplib.h>

namespace pluvenna {

StubServer::StubServer() : server(std::make_unique<httplib::Server>()) {
  const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    lastRequest = fmt::format("{} {} {}", request.method, request.target, request.body);
    // The path "/version.json" is looked up as "version.json"; the query takes no part.
    const auto own = endpointAnswers.find(std::string_view(request.path).substr(1));
    const Answer given = own == endpointAnswers.end() ? answer : own->second;
    // Unlocked before the delay, so that a slow answer holds up neither other requests nor the
    // test's own calls.
    lock.unlock();
    std::this_thread::sleep_for(given.delay);
    response.status = given.status;
    response.body = given.body;
  };
  server->Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
  server->set_keep_alive_max_count(1);
  url = fmt::format("http://127.0.0.1:{}/", server->bind_to_any_port("127.0.0.1"));
  thread = std::thread([this] { server->listen_after_bind(); });
  while (!server->is_running()) std::this_thread::yield();
}

StubServer::~StubServer() {
  server->stop();
  thread.join();
}

void StubServer::AnswerWith(Answer next) {
  const std::lock_guard lock(mutex);
  answer = std::move(next);
}

void StubServer::AnswerWith(std::string_view endpoint, Answer next) {
  const std::lock_guard lock(mutex);
  endpointAnswers.insert_or_assign(std::string(endpoint), std::move(next));
}

std::string StubServer::LastRequest() const {
  const std::lock_guard lock(mutex);
  return lastRequest;
}

}  // namespace pluvenna
