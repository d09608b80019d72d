// Ends a request with a result code other than success, and undoes whatever the request has changed.
#pragma once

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

// For what an honest client never gets wrong.
inline void Require(bool holds, const char* otherwise) {
  if (!holds) throw Refusal(ServerError::CHEATING_DOUBT, otherwise);
}

}  // namespace pluvenna
