/*
 * Sends a request through the platform's HTTP client and turns the raw response into a typed
 * reply. AskServer wraps the caller's completion; when the response arrives, ReadReply sorts out
 * transport and HTTP failures, and ReadBody parses the envelope and checks it. Problems with the
 * body travel as JsonError between those two and reach the caller as a status.
 */
#include "services/server_request.h"

#include "base/json_codec.h"
#include "base/log.h"
#include "data/slime_utility.h"
#include "platform/platform.h"

namespace pluvenna {
namespace {

// The file name alone: the rest of an address may hold credentials.
std::string EndpointOf(std::string_view url) {
  // The query is cut off first, so a slash inside it cannot be taken for the last one of the path:
  // "v1/load?next=a/b" gives "load". Without a '?' or a '/', the npos results make both cuts keep
  // the whole text.
  const std::string_view path = url.substr(0, url.find('?'));
  return std::string(path.substr(path.rfind('/') + 1));
}

template <class Data>
ServerReply<Data> ReadBody(std::string_view body) {
  Data data = FromJson<Data>(SlimeUtility::ByteToString(body));
  if (data.item.resultCode.empty()) throw JsonError("there is no result code");
  // A refusal returns before the time and member checks, so it may lack both, and its `serverTime`
  // stays at the default.
  if (data.item.resultCode != ServerError::NONE) return {ReplyStatus::Refused, std::move(data)};
  // The version check asks for a verdict and nothing else.
  if constexpr (std::is_same_v<Data, ServerOverData>) return {ReplyStatus::Success, std::move(data)};

  const std::optional<DateTime> serverTime = DateTime::Parse(data.item.serverTime);
  if (!serverTime) throw JsonError("the server time is not a time");
  // Taking over an empty identity would cost a guest the account.
  if constexpr (requires { data.item.memberId; }) {
    if (data.item.memberIdx.empty() || data.item.memberId.empty()) throw JsonError("no member is named");
  }
  return {ReplyStatus::Success, std::move(data), *serverTime};
}

template <class Data>
ServerReply<Data> ReadReply(std::string_view endpoint, const HttpResponse& response) {
  if (!response.finished) {
    Log("{}: no response ({})", endpoint, response.error);
    return {ReplyStatus::NoResponse};
  }
  if (!response.IsSuccess()) {
    Log("{}: HTTP status {}", endpoint, response.status);
    return {ReplyStatus::HttpError};
  }
  // Only JsonError becomes Unreadable; any other exception passes through to the caller.
  try {
    ServerReply<Data> reply = ReadBody<Data>(response.body);
    Log("{}: result code {:.3}", endpoint, reply.data.item.resultCode);
    return reply;
  } catch (const JsonError& error) {
    LogWarning("{}: the reply cannot be read ({})", endpoint, error.what());
    return {ReplyStatus::Unreadable};
  }
}

}  // namespace

HttpRequest GetRequest(std::string url, std::chrono::milliseconds timeout) {
  return {.method = HttpMethod::Get, .url = std::move(url), .connectTimeout = timeout, .timeout = timeout};
}

HttpRequest PostFormRequest(std::string url, const HttpFields& form) {
  // No timeout is set here, so the defaults of HttpRequest apply.
  return {.method = HttpMethod::Post, .url = std::move(url), .body = EncodeFields(form)};
}

template <class Data>
void AskServer(HttpRequest request, std::function<void(const ServerReply<Data>&)> completion) {
  // Built in a statement of its own because it reads `request.url`, which the Send below moves
  // away. Within one call the order of the two would be unspecified.
  auto read = [endpoint = EndpointOf(request.url), completion = std::move(completion)](
                  const HttpResponse& response) { completion(ReadReply<Data>(endpoint, response)); };
  Platform::Instance->http.Send(std::move(request), std::move(read));
}

// The template's body is in this source file, so each envelope type needs a line here; using an
// unlisted one from another file fails at link time.
template void AskServer(HttpRequest, std::function<void(const ServerReply<ServerOverData>&)>);
template void AskServer(HttpRequest, std::function<void(const ServerReply<MemberInfoData>&)>);
template void AskServer(HttpRequest, std::function<void(const ServerReply<ProcessInfoData>&)>);
template void AskServer(HttpRequest, std::function<void(const ServerReply<SaveInfoData>&)>);
template void AskServer(HttpRequest, std::function<void(const ServerReply<LoadInfoData>&)>);
template void AskServer(HttpRequest, std::function<void(const ServerReply<PostInfoData>&)>);
template void AskServer(HttpRequest, std::function<void(const ServerReply<TimeInfoData>&)>);

}  // namespace pluvenna
