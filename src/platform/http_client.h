// Sends HTTP and HTTPS requests without holding up a frame. Owned by Platform. Main thread only.
//
// Each completion runs exactly once, inside a later Poll. Wrap it in Owned when its requester can go away.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "platform/http.h"

namespace pluvenna {

class HttpTransfers;

enum class NetworkState {
  On,
  // Nothing is sent, and replies that have not been delivered yet are lost.
  Off,
  // Requests are sent, but their replies wait until the state changes.
  Hold,
};

class HttpClient {
 public:
  using Completion = std::function<void(const HttpResponse&)>;

  HttpClient();
  // Abandons the requests in flight.
  ~HttpClient();

  void Send(HttpRequest request, Completion completion);

  // Runs the completions of the requests that have landed, in the order in which they were sent.
  void Poll();

  bool IsReachable() const { return network != NetworkState::Off; }
  // The number of requests whose completion has not run yet.
  std::size_t InFlight() const { return exchanges.size(); }

  // The rest is for tests and scripted play.
  void SetNetwork(NetworkState state) { network = state; }
  // Blocks until every request has its response or its failure, ready for the next Poll.
  void WaitUntilLanded();
  // Makes Send wait until its request has landed. The server then sees requests in their order and at the
  // moment of their sending, which makes a game on a stepped clock repeatable.
  void SetLockstep(bool on) { lockstep = on; }
  // Cuts the time-outs of later requests short, so that a test need not sit them out.
  void LimitTimeouts(std::optional<std::chrono::milliseconds> limit) { longestTimeout = limit; }

 private:
  struct Exchange {
    Completion completion;
    std::optional<HttpResponse> response;
  };

  void CollectLanded();

  std::unique_ptr<HttpTransfers> transfers;
  std::map<std::uint64_t, Exchange> exchanges;
  std::uint64_t lastId = 0;
  NetworkState network = NetworkState::On;
  bool lockstep = false;
  std::optional<std::chrono::milliseconds> longestTimeout;
};

}  // namespace pluvenna
