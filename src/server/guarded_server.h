// cpp-httplib's server, made fit to face strangers.
//
// Left to itself the library buffers a request line or a list of headers of any length, waits on a slow
// client for as long as that keeps dripping, and does costly work, such as compressing a reply, for anyone
// who asks. This one takes a single request from each connection, within fixed limits of size and time, and
// answers it plainly.
#pragma once

#include <cstddef>
#include <memory>

namespace httplib {
class Server;
}

namespace pluvenna {

inline constexpr std::size_t kMaxBodyBytes = 4 << 20;

std::unique_ptr<httplib::Server> MakeGuardedServer();

}  // namespace pluvenna
