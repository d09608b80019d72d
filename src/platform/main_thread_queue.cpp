/*
 * Collects actions under a mutex and runs each batch outside it, so that an action may itself call
 * Post.
 */
#include "platform/main_thread_queue.h"

namespace pluvenna {

void MainThreadQueue::Post(std::function<void()> action) {
  const std::lock_guard lock(mutex);
  waiting.push_back(std::move(action));
}

void MainThreadQueue::Drain() {
  std::vector<std::function<void()>> due;
  {
    const std::lock_guard lock(mutex);
    due.swap(waiting);
  }
  for (const auto& action : due) action();
}

}  // namespace pluvenna
