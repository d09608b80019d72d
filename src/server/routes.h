// Which request gets which answer: the JSON endpoints and the picture bucket, free of any HTTP library.
#pragma once

#include <string>
#include <string_view>

#include "server/call.h"

namespace pluvenna {

enum class HttpStatus {
  Ok = 200,
  BadRequest = 400,
  Forbidden = 403,
  NotFound = 404,
  MethodNotAllowed = 405,
  PayloadTooLarge = 413,
  UnsupportedMediaType = 415,
  InternalError = 500,
  ServiceUnavailable = 503,
  InsufficientStorage = 507,
};

struct WebRequest {
  std::string_view method;
  // Decoded, without its leading slash.
  std::string_view path;
  // Still encoded.
  std::string_view query;
  std::string_view body;
};

struct WebReply {
  HttpStatus status = HttpStatus::Ok;
  std::string body;
  const char* contentType = "text/plain";
};

// Throws only when the server itself fails.
WebReply Route(const ServerContext& context, const WebRequest& request);

}  // namespace pluvenna
