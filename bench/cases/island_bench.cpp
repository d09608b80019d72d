// The rules and the motion of the finished island, with nothing drawn.
#include "full_island.h"
#include "measuring.h"
#include "shell/in_game_canvas.h"

namespace pluvenna {
namespace {

// Two minutes, which take in two dozen save passes.
constexpr int kFrames = 7200;

void TimeBusyFrames(benchmark::State& state, int slimeCount) {
  FullIsland island({}, slimeCount);
  LapTimer timer;
  for (auto _ : state) {
    // Stays ahead of Restart, since restarting the wind plays many frames that must not count
    // towards this one.
    island.KeepBusy();
    timer.Restart();
    island.Frame();
    // Lap returns seconds, the unit that SetIterationTime takes.
    state.SetIterationTime(timer.Lap());
  }
  timer.Report(state);
}

void FrameWithoutDrawing(benchmark::State& state) { TimeBusyFrames(state, kSlimeKindCount); }
BENCHMARK(FrameWithoutDrawing)->UseManualTime()->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

void FrameBySlimeCount(benchmark::State& state) { TimeBusyFrames(state, state.range()); }
// Steps of ten from one slime: 1, 11, 21 and so on, up to the number of kinds at most.
BENCHMARK(FrameBySlimeCount)
    ->DenseRange(1, kSlimeKindCount, 10)
    ->UseManualTime()
    ->Iterations(kFrames)
    ->Unit(benchmark::kMicrosecond);

void PlacingBubbles(benchmark::State& state) {
  FullIsland island;
  std::size_t allocations = 0;
  LapTimer timer;
  for (auto _ : state) {
    // The whole frame runs before the timer restarts, so that the lap holds just the one UiUpdate
    // call below.
    island.Frame();
    timer.Restart();
    // The count only ever grows, so the difference of two readings gives the allocations of this
    // call on this thread.
    const std::size_t before = AllocationCount();
    InGameCanvas::Instance->UiUpdate();
    allocations += AllocationCount() - before;
    state.SetIterationTime(timer.Lap());
  }
  // A total over all 7200 frames, not a figure for each frame.
  state.counters["allocations"] = allocations;
}
BENCHMARK(PlacingBubbles)->UseManualTime()->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pluvenna
