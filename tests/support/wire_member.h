// A member who speaks to a game server in bare HTTP, with none of the client's good manners.
#pragma once

#include <string>
#include <string_view>

#include "base/json_codec.h"
#include "data/account_records.h"
#include "platform/http_client.h"
#include "protocol/replies.h"
#include "protocol/server_data.h"

namespace pluvenna {

// Sends the request and waits for its response.
HttpResponse Fetch(HttpClient& http, HttpRequest request);

struct WireAction {
  std::string process;
  std::string name;
  int index = 0;
  int cashCount = 0;
  std::string body;
};

class WireMember {
 public:
  std::string url;
  std::string idx;
  std::string id;

  // Signs in as a new guest.
  WireMember(HttpClient& http, std::string serverUrl);

  // Each request carries `idx` and `id` as they are at the moment.
  HttpRequest RequestFor(HttpMethod method, std::string_view path, std::string body = {}) const;
  HttpRequest RequestFor(const WireAction& action) const;

  template <class Data>
  Data Post(std::string_view endpoint, const HttpFields& form = {}) const {
    return FromJson<Data>(Fetch(*http, RequestFor(HttpMethod::Post, endpoint, EncodeFields(form))).body);
  }
  ProcessInfoData Act(const WireAction& action) const;

  // Each signs in again to find out.
  MemberInfoItem Info() const { return Post<MemberInfoData>(ServerData::MEMBER_INFO).item; }
  SecurityData Account() const { return FromJson<SecurityData>(Info().securityData); }

 private:
  HttpClient* http;
};

}  // namespace pluvenna
