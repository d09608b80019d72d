// A server on loopback that speaks bare TCP, so that it can break the rules of HTTP. It treats every request
// in the same manner.
#pragma once

#include <string>
#include <thread>

namespace pluvenna {

class RudeServer {
 public:
  enum class Manner {
    // The one manner in which the reply does arrive, a little at a time.
    Slow,
    Silent,
    HangsUp,
    // Random bytes in place of a response, and in place of its body.
    Noise,
    NoisyBody,
    // A whole response whose body is the first half of the reply.
    HalfBody,
    // These send the whole reply but promise more. Then one hangs up, one says no more, one goes on too
    // slowly
    // ever to finish, and one never stops.
    CutOff,
    Stalls,
    Drips,
    Floods,
  };

  RudeServer(Manner manner, std::string reply);
  ~RudeServer();

  const std::string& Url() const { return url; }

 private:
  void Accept() const;
  void Answer(int connection) const;

  const Manner manner;
  const std::string reply;
  int listener = -1;
  std::string url;
  std::thread thread;
};

}  // namespace pluvenna
