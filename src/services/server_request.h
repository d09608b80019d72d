// Asks the game server and reads its reply: the one road of every request, whatever its endpoint.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "base/date_time.h"
#include "platform/http.h"
#include "protocol/replies.h"
#include "protocol/server_data.h"

namespace pluvenna {

enum class ReplyStatus {
  // The request failed or timed out.
  NoResponse,
  HttpError,
  // The body is not the envelope, lacks its item, or reports success without a time or a member.
  Unreadable,
  // The item's `resultCode` says why.
  Refused,
  Success,
};

template <class Data>
struct ServerReply {
  ReplyStatus status = ReplyStatus::NoResponse;
  // Filled when the status is Refused or Success.
  Data data;
  // The item's `serverTime`, on the success of any request but the version check.
  DateTime serverTime;

  bool Succeeded() const { return status == ReplyStatus::Success; }
};

// `timeout` limits both connecting and the whole request.
HttpRequest GetRequest(std::string url, std::chrono::milliseconds timeout);
HttpRequest PostFormRequest(std::string url, const HttpFields& form = {});

// Calls back exactly once, in a later frame; wrap the completion in Owned. `Data` is an envelope of
// protocol/replies.h. The outcome is logged here, without the query and the body, which hold credentials.
template <class Data>
void AskServer(HttpRequest request, std::function<void(const ServerReply<Data>&)> completion);

}  // namespace pluvenna
