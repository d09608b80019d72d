// Ends a request with a result code other than success, and undoes whatever the request has changed.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "protocol/server_data.h"

namespace pluvenna {

// The reason goes to the client as `resultMsg`. It never repeats what the client sent.
class Refusal : public std::runtime_error {
 public:
  Refusal(const char* code, const std::string& reason) : std::runtime_error(reason), code(code) {}

  const char* Code() const { return code; }

 private:
  const char* code;
};

// For a numbered request that is not carried out for its number: one that has come late or again, as a later
// one or this very one has been carried out, or one whose number is malformed. The reply states the last
// number, so that a game that has fallen behind can go on past it.
class OutOfOrder : public Refusal {
 public:
  OutOfOrder(const char* why, std::int64_t lastRequest)
      : Refusal(ServerError::CHEATING_DOUBT, why), lastRequest(lastRequest) {}

  std::int64_t LastRequest() const { return lastRequest; }

 private:
  std::int64_t lastRequest;
};

// For what an honest client never gets wrong.
inline void Require(bool holds, const char* otherwise) {
  if (!holds) throw Refusal(ServerError::CHEATING_DOUBT, otherwise);
}

}  // namespace pluvenna
