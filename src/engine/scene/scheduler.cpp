/*
 * Keeps routines and delayed calls in one queue and runs each when its wait is over. The owner
 * handle doubles as the sign of life: finishing, Stop or the owner's end empties it, the walks
 * then pass over the work, and Sweep frees it.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/time.h"

namespace pluvenna {

struct ScheduledWork : Tracked {
  Handle<const Tracked> owner;
  Routine routine;
  std::function<void()> call;
  double dueTime = 0;
  std::uint64_t waitingSince = 0;
  bool atEndOfFrame = false;

  void Await(Wait wait) {
    // A sum of frame times falls a hair short of the round figure that it stands for.
    constexpr double kTolerance = 1e-5;
    // Seconds(1.5f) awaited at 10.0 is due at 11.49999.
    dueTime = Time::Now() + wait.seconds - kTolerance;
    waitingSince = Time::Frame();
    atEndOfFrame = wait.endOfFrame;
  }

  void Run() {
    if (call) {
      // Ended before the call, so that Running is already false inside it.
      owner = nullptr;
      return call();
    }
    Await(routine.Step());
    if (routine.Done()) owner = nullptr;
  }
};

bool Task::Running() const { return work && work->owner; }

void Task::Stop() {
  if (work) work->owner = nullptr;
}

// Defaulted here, where ScheduledWork is complete, because the queue's unique_ptr must be able to
// delete it.
Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

ScheduledWork& Scheduler::Add(const Tracked& owner, Task& task) {
  ScheduledWork& work = *queue.emplace_back(std::make_unique<ScheduledWork>());
  work.owner = &owner;
  task.work = &work;
  return work;
}

Task Scheduler::Start(const Tracked& owner, Routine routine) {
  Task task;
  if (routine.Done()) return task;
  ScheduledWork& work = Add(owner, task);
  work.routine = std::move(routine);
  // Runs to the first wait at once, before the caller has its Task. `work` stays valid if that
  // step grows the queue, since only the pointers move.
  work.Run();
  return task;
}

Task Scheduler::Delay(const Tracked& owner, float seconds, std::function<void()> call) {
  Task task;
  if (!call) return task;
  ScheduledWork& work = Add(owner, task);
  work.call = std::move(call);
  work.Await(Seconds(seconds));
  return task;
}

// Both walks go by index, because a step may add to the queue.
void Scheduler::RunDue() {
  for (std::size_t i = 0, count = queue.size(); i < count; ++i) {
    ScheduledWork& work = *queue[i];
    // The frame test keeps a wait of no seconds from ending in the frame it began in.
    const bool due = !work.atEndOfFrame && work.waitingSince < Time::Frame() && work.dueTime <= Time::Now();
    if (due && work.owner) work.Run();
  }
}

void Scheduler::RunEndOfFrame() {
  for (std::size_t i = 0, count = queue.size(); i < count; ++i) {
    ScheduledWork& work = *queue[i];
    if (work.atEndOfFrame && work.owner) work.Run();
  }
}

void Scheduler::Sweep() {
  std::erase_if(queue, [](const auto& work) { return !work->owner; });
}

}  // namespace pluvenna
