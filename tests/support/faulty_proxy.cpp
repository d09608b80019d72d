/*
 * Forwards each GET and POST to the upstream server, spoiling those that match a waiting Spoiler.
 * The handlers run on the server's threads while a test calls the public methods from its own, so
 * one mutex guards the lists, counters and flags. Held requests sleep in AwaitRelease until
 * Release or the destructor wakes them.
 */
#include "support/faulty_proxy.h"

#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <optional>
#include <regex>

namespace pluvenna {
namespace {

constexpr int kBadGateway = 502;

httplib::Result PassOn(const std::string& upstream, const httplib::Request& request) {
  httplib::Client client(upstream);
  httplib::Headers headers;
  if (request.has_header("Content-Type"))
    headers.emplace("Content-Type", request.get_header_value("Content-Type"));
  if (request.method == "POST") {
    return client.Post(request.target.c_str(), headers, request.body,
                       request.get_header_value("Content-Type").c_str());
  }
  return client.Get(request.target.c_str(), headers);
}

}  // namespace

// Trailing slashes are cut from the address, because each request target brings its own leading
// one.
FaultyProxy::FaultyProxy(std::string upstreamUrl)
    : upstream(upstreamUrl.substr(0, upstreamUrl.find_last_not_of('/') + 1)),
      server(std::make_unique<httplib::Server>()) {
  const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
    std::optional<Fault> fault;
    std::optional<std::string> restated;
    {
      // The lock covers only the choice of fault. Held during forwarding, it would make every
      // other request wait for this one.
      const std::lock_guard lock(mutex);
      targets.push_back(request.target);
      const auto spoiler = std::find_if(spoilers.begin(), spoilers.end(), [&](const Spoiler& each) {
        return request.target.find(each.match) != std::string::npos;
      });
      if (spoiler != spoilers.end()) {
        fault = spoiler->fault;
        restated = spoiler->restated;
        // A spoiler serves once. When several match, the one added first goes first.
        spoilers.erase(spoiler);
      }
      // This overrides a fault just taken from the list, whose spoiler is used up all the same.
      // Once released, the request is still passed on.
      if (dead) fault = Fault::RequestHeld;
    }
    if (fault == Fault::ErrorBefore) {
      response.status = kBadGateway;
      return;
    }
    if (fault == Fault::RequestHeld) AwaitRelease();
    httplib::Result reply = PassOn(upstream, request);
    if (fault == Fault::SentTwice) reply = PassOn(upstream, request);
    if (fault == Fault::ReplyHeld) AwaitRelease();
    // An upstream that cannot be reached also shows as 502.
    if (!reply || fault == Fault::ErrorAfter) {
      response.status = kBadGateway;
      return;
    }
    response.status = reply->status;
    std::string body = reply->body;
    // The length is stated for the shortened body, so 101 bytes arrive as a well-formed response
    // of 50.
    if (fault == Fault::CutAfter) body.resize(body.size() / 2);
    if (restated) {
      static const std::regex kStated(R"("lastRequestNumber":"[^"]*")");
      body = std::regex_replace(body, kStated, fmt::format(R"("lastRequestNumber":"{}")", *restated));
    }
    response.set_content(body, reply->get_header_value("Content-Type").c_str());
  };
  // Read by hand, for the library refuses a form of more than a few kilobytes that it is left to read.
  const auto serveWhole = [serve](const httplib::Request& request, httplib::Response& response,
                                  const httplib::ContentReader& read) {
    // The handler gets a const request without its body, so a copy is filled for `serve`.
    httplib::Request whole = request;
    read([&](const char* bytes, std::size_t count) {
      whole.body.append(bytes, count);
      return true;
    });
    serve(whole, response);
  };
  server->Get(".*", serve).Post(".*", serveWhole);
  server->set_keep_alive_max_count(1);
  // The system picks a free port, which must be known before the thread starts to listen.
  url = fmt::format("http://127.0.0.1:{}/", server->bind_to_any_port("127.0.0.1"));
  thread = std::thread([this] { server->listen_after_bind(); });
  while (!server->is_running()) std::this_thread::yield();
}

FaultyProxy::~FaultyProxy() {
  {
    const std::lock_guard lock(mutex);
    // Set under the mutex, so that a handler about to wait cannot miss it. Held handlers must be
    // let go before the join, since listening ends only when they have returned.
    stopping = true;
  }
  released.notify_all();
  server->stop();
  thread.join();
}

void FaultyProxy::AwaitRelease() {
  std::unique_lock lock(mutex);
  ++holding;
  // Waits for the next release counted from now: with 2 behind it, for the third. Earlier releases
  // don't count, and one release frees all that wait.
  const std::size_t release = releases + 1;
  released.wait(lock, [&] { return stopping || releases >= release; });
  --holding;
}

void FaultyProxy::Spoil(std::string match, Fault fault) {
  const std::lock_guard lock(mutex);
  spoilers.push_back({std::move(match), fault});
}

void FaultyProxy::Restate(std::string match, std::string number) {
  const std::lock_guard lock(mutex);
  spoilers.push_back({std::move(match), std::nullopt, std::move(number)});
}

void FaultyProxy::SetDead(bool isDead) {
  const std::lock_guard lock(mutex);
  dead = isDead;
}

std::size_t FaultyProxy::Unmet() const {
  const std::lock_guard lock(mutex);
  return spoilers.size();
}

void FaultyProxy::Clear() {
  const std::lock_guard lock(mutex);
  spoilers.clear();
}

// Targets are noted on arrival, so a request still held back is counted too.
std::size_t FaultyProxy::Seen(std::string_view match) const {
  const std::lock_guard lock(mutex);
  return std::count_if(targets.begin(), targets.end(), [match](const std::string& target) {
    return target.find(match) != std::string::npos;
  });
}

std::size_t FaultyProxy::Holding() const {
  const std::lock_guard lock(mutex);
  return holding;
}

void FaultyProxy::Release() {
  {
    const std::lock_guard lock(mutex);
    ++releases;
  }
  released.notify_all();
}

}  // namespace pluvenna
