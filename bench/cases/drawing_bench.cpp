// What the finished island costs to draw at 540 x 960. Each picture is anti-aliased and read back.
#include <algorithm>

#include "core/game_manager.h"
#include "core/slime/slime_ctrl.h"
#include "engine/graphics/camera.h"
#include "full_island.h"
#include "measuring.h"
#include "world/camera/camera_controller.h"

namespace pluvenna {
namespace {

constexpr int kPictures = 240;

// The most that any picture held.
class Heaviest {
 public:
  void Note(DrawStatistics picture) {
    most.drawCalls = std::max(most.drawCalls, picture.drawCalls);
    most.triangles = std::max(most.triangles, picture.triangles);
  }

  void Report(benchmark::State& state) const {
    state.counters["draw_calls"] = most.drawCalls;
    state.counters["triangles"] = most.triangles;
  }

 private:
  DrawStatistics most;
};

// `prepare` comes before each picture, untimed.
template <class Prepare>
void TimePictures(benchmark::State& state, Player& island, Prepare prepare) {
  // The first picture also uploads the meshes and compiles the shaders.
  prepare();
  island.display.Screenshot();

  Heaviest heaviest;
  LapTimer timer;
  for (auto _ : state) {
    prepare();
    island.Frame();
    timer.Restart();
    benchmark::DoNotOptimize(island.display.Screenshot());
    state.SetIterationTime(timer.Lap());
    heaviest.Note(island.display.Statistics());
  }
  timer.Report(state);
  heaviest.Report(state);
}

// The CPU column is the sum over all of the software renderer's threads.
void AsPictures(benchmark::internal::Benchmark* benchmark) {
  benchmark->UseManualTime()->MeasureProcessCPUTime()->Iterations(kPictures)->Unit(benchmark::kMillisecond);
}

void DrawingBusyIsland(benchmark::State& state) {
  FullIsland island;
  island.KeepBusy();
  // The wind takes a while to fill the air.
  island.Wait(2);
  TimePictures(state, island, [&] { island.KeepBusy(); });
}
BENCHMARK(DrawingBusyIsland)->Apply(AsPictures);

void DrawingWidestView(benchmark::State& state) {
  FullIsland island;
  island.ZoomOutFully();
  TimePictures(state, island, [] {});
}
BENCHMARK(DrawingWidestView)->Apply(AsPictures);

// Closer views hold fewer slimes but finer ones. This sweeps every zoom from places all over the map.
void SweepViews(benchmark::State& state, Player& island) {
  constexpr int kZooms = 16, kColumns = 3, kRows = kPictures / (kZooms * kColumns);
  const CameraController& camera = *CameraController::Instance;
  int picture = 0;
  TimePictures(state, island, [&] {
    const int zoom = picture % kZooms, place = picture / kZooms;
    ++picture;
    const Vec2 across((place % kColumns + 0.5f) / kColumns, place / kColumns % kRows / (kRows - 1.0f));
    const Vec2 at = glm::mix(camera.minMap, camera.maxMap, across);
    camera.GetNode().SetPosition({at.x, camera.GetNode().Position().y, at.y});
    camera.cam->fieldOfView = camera.minFov * std::pow(camera.maxFov / camera.minFov, zoom / (kZooms - 1.0f));
  });
}

void DrawingEveryView(benchmark::State& state) {
  FullIsland island;
  SweepViews(state, island);
}
BENCHMARK(DrawingEveryView)->Apply(AsPictures);

// The close view of a followed slime, where the scenery before it is thinned out. Every few pictures the
// camera follows another kind.
void DrawingAFollowedSlime(benchmark::State& state) {
  constexpr int kPicturesOfEach = 24;
  FullIsland island;
  int picture = 0;
  TimePictures(state, island, [&] {
    if (picture++ % kPicturesOfEach != 0) return;
    const int kind = picture / kPicturesOfEach % kSlimeKindCount;
    GameManager::Instance->mSlimeCtrl.at(KeyOf(kind))->TouchDown();
    island.Wait(0.6f);
  });
}
BENCHMARK(DrawingAFollowedSlime)->Apply(AsPictures);

// No game can have a denser crowd than all the slimes on the first piece.
void DrawingEveryViewOfACrowd(benchmark::State& state) {
  Player colony({.startOnIsland = true, .fixture = "colony"});
  colony.Wait(10);
  SweepViews(state, colony);
}
BENCHMARK(DrawingEveryViewOfACrowd)->Apply(AsPictures);

}  // namespace
}  // namespace pluvenna
