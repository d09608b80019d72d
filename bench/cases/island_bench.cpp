// The finished island with its 41 slimes at work and play.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "player/player.h"

namespace pluvenna {
namespace {

// By then the rides and the activity spots are busy.
constexpr float kWarmUpSeconds = 90;

void IslandFrameWithoutDrawing(benchmark::State& state) {
  Player player({.startOnIsland = true, .fixture = "full"});
  player.Wait(kWarmUpSeconds);

  std::vector<std::chrono::duration<double, std::micro>> frames;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    player.Frame();
    frames.emplace_back(std::chrono::steady_clock::now() - start);
  }
  std::sort(frames.begin(), frames.end());
  state.counters["median_us"] = frames[frames.size() / 2].count();
  state.counters["p99_us"] = frames[frames.size() * 99 / 100].count();
}
BENCHMARK(IslandFrameWithoutDrawing)->Iterations(7200)->Unit(benchmark::kMicrosecond);

void IslandWidestView(benchmark::State& state) {
  Player player({.startOnIsland = true, .fixture = "full"});
  player.Wait(kWarmUpSeconds);
  player.Play("repeat 20 wheel -5");
  player.Wait(1);
  // The first picture also uploads the meshes and compiles the shaders.
  player.display.Screenshot();

  for (auto _ : state) {
    player.Frame();
    benchmark::DoNotOptimize(player.display.Screenshot());
  }
  state.counters["draw_calls"] = player.display.Statistics().drawCalls;
  state.counters["triangles"] = player.display.Statistics().triangles;
}
BENCHMARK(IslandWidestView)->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pluvenna
