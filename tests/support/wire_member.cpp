/*
 * Builds requests that carry the member's identity in the query, and waits on the calling thread
 * for each reply.
 */
#include "support/wire_member.h"

#include <fmt/format.h>

namespace pluvenna {

HttpResponse Fetch(HttpClient& http, HttpRequest request) {
  HttpResponse result;
  // The callback writes to a local variable, so it must run before Fetch returns, hence the wait
  // and the poll.
  http.Send(std::move(request), [&](const HttpResponse& response) { result = response; });
  http.WaitUntilLanded();
  http.Poll();
  return result;
}

WireMember::WireMember(HttpClient& http, std::string serverUrl) : url(std::move(serverUrl)), http(&http) {
  // This first request goes out with `idx` and `id` still empty; the reply supplies both.
  const MemberInfoItem guest = Post<MemberInfoData>(ServerData::MEMBER_INFO, {{"guest", "Y"}}).item;
  idx = guest.memberIdx;
  id = guest.memberId;
}

HttpRequest WireMember::RequestFor(HttpMethod method, std::string_view path, std::string body) const {
  return {.method = method,
          .url = fmt::format("{}{}?{}", url, path, EncodeFields({{"memberIdx", idx}, {"memberId", id}})),
          .body = std::move(body)};
}

HttpRequest WireMember::RequestFor(const WireAction& action) const {
  HttpRequest request =
      RequestFor(HttpMethod::Post, ServerData::GAME_PROCESS, EncodeFields({{"requestData", action.body}}));
  // The address already has its `?` and two fields, so these are appended with `&`, the names just
  // as the action spells them.
  request.url += fmt::format("&processType={}&actionType={}&index={}&cashCount={}", action.process,
                             action.name, action.index, action.cashCount);
  return request;
}

ProcessInfoData WireMember::Act(const WireAction& action) const {
  return FromJson<ProcessInfoData>(Fetch(*http, RequestFor(action)).body);
}

}  // namespace pluvenna
