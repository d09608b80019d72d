// A started routine or a delayed call, as its starter sees it. The Scheduler owns the work itself.
#pragma once

#include "base/handle.h"

namespace pluvenna {

struct ScheduledWork;

class Task {
 public:
  Task() = default;

  // Whether it has still to finish.
  bool Running() const;

  // Ends it at its present wait. Harmless when it has ended already.
  void Stop();

 private:
  friend class Scheduler;

  Handle<ScheduledWork> work;
};

}  // namespace pluvenna
