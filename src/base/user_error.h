// A problem that the person running the program can mend. main() prints its one line and exits non-zero.
#pragma once

#include <stdexcept>

namespace pluvenna {

class UserError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace pluvenna
