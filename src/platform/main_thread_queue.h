// Actions waiting for the main thread: how completions reach the game. Owned by Platform.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace pluvenna {

class MainThreadQueue {
 public:
  // Safe to call from any thread.
  void Post(std::function<void()> action);

  // Runs the waiting actions in order. What they post waits for the next call.
  void Drain();

 private:
  std::mutex mutex;
  std::vector<std::function<void()>> waiting;
};

}  // namespace pluvenna
