// What travels over HTTP, as plain data.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pluvenna {

// Named values in order: a query or a form.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

// Every byte but letters, digits and "-._~" as %XX, so a blank is "%20" and never "+".
std::string PercentEncode(std::string_view text);

// "name=value&name=value" with names and values percent-encoded.
std::string EncodeFields(const HttpFields& fields);

enum class HttpMethod { Get, Head, Post, Put, Delete };

struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url;
  // A POST sends it as a form (see EncodeFields), a PUT as plain bytes.
  std::string body;
  std::chrono::milliseconds connectTimeout = std::chrono::seconds(10);
  std::chrono::milliseconds timeout = std::chrono::seconds(30);
  // A longer response counts as no response.
  std::size_t maxResponseBytes = 16 << 20;
};

struct HttpResponse {
  // Whether a response arrived at all; if not, `error` says why.
  bool finished = false;
  int status = 0;
  std::string body;
  std::string error;

  bool IsSuccess() const { return finished && ((status >= 200 && status <= 299) || status == 304); }
};

}  // namespace pluvenna
