/*
 * Adds up frame times and passes on the share reached, once a frame.
 */
#include "engine/scene/tween.h"

#include "engine/scene/time.h"

namespace pluvenna {

Routine Tween(float seconds, std::function<void(float)> step) {
  float elapsed = 0;
  do {
    elapsed += Time::Delta();
    // With zero seconds the first call gets 1, and nothing is divided by zero.
    step(elapsed < seconds ? elapsed / seconds : 1);
    co_await NextFrame();
  } while (elapsed < seconds);
}

}  // namespace pluvenna
