// Resumes routines and makes delayed calls when they are due, in the order they were started.
// The Engine owns it; components reach it through StartRoutine and Invoke.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/routine.h"
#include "engine/scene/task.h"

namespace pluvenna {

class Scheduler {
 public:
  Scheduler();
  ~Scheduler();

  // The work lasts as long as `owner` does.
  Task Start(const Tracked& owner, Routine routine);
  Task Delay(const Tracked& owner, float seconds, std::function<void()> call);

  void RunDue();
  void RunEndOfFrame();

  // Frees what has ended. Never called from inside a step, so a routine can stop itself.
  void Sweep();

 private:
  ScheduledWork& Add(const Tracked& owner, Task& task);

  std::vector<std::unique_ptr<ScheduledWork>> queue;
};

}  // namespace pluvenna
