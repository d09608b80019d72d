// What the finished island holds in memory, and whether that creeps up. The figures are those of the whole
// process, the embedded server included, so each case needs a process of its own.
#include "core/game_manager.h"
#include "full_island.h"
#include "measuring.h"

namespace pluvenna {
namespace {

// `live` is one stretch of the game's life. The first is left out of the growth: it fills the caches.
template <class Live>
void WatchMemory(benchmark::State& state, Live live) {
  live();
  const double first = ResidentMegabytes();
  for (auto _ : state) live();
  state.counters["first_MB"] = first;
  state.counters["last_MB"] = ResidentMegabytes();
  state.counters["peak_MB"] = PeakResidentMegabytes();
}

void MemoryOverHours(benchmark::State& state, bool drawing) {
  // The wind is started and a picture is taken every few minutes. Long frames hurry through the rest.
  constexpr int kLooksAnHour = 20;
  constexpr float kLongFrame = 0.1f;
  constexpr int kFramesBetweenLooks = 3600 / kLooksAnHour / kLongFrame;
  FullIsland island;
  WatchMemory(state, [&] {
    for (int look = 0; look < kLooksAnHour; ++look) {
      island.KeepBusy();
      if (drawing) island.display.Screenshot();
      for (int frame = 0; frame < kFramesBetweenLooks; ++frame) island.Frame(kLongFrame);
    }
  });
}
BENCHMARK_CAPTURE(MemoryOverHours, without_drawing, false)->Iterations(8)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(MemoryOverHours, drawing, true)->Iterations(8)->Unit(benchmark::kSecond);

// Loading from the cloud tears the island down and builds it again.
void MemoryOverRestarts(benchmark::State& state, bool drawing) {
  FullIsland island;
  island.Play(R"(tap node settingButton
                 until node cloudSaveButton 2
                 tap node cloudSaveButton
                 until node noticePop/okButton 3
                 tap node noticePop/okButton
                 until node settingPop/closeButton 2
                 tap node settingPop/closeButton
                 until node settingButton 2)");
  WatchMemory(state, [&] {
    const Handle<GameManager> before = GameManager::Instance;
    island.Play(R"(tap node settingButton
                   until node cloudLoadButton 2
                   tap node cloudLoadButton
                   until node gameSaveLoadPop/confirmButton 2
                   tap node gameSaveLoadPop/confirmButton
                   wait 20)");
    if (before) throw PlayError("the island did not restart");
    if (drawing) island.display.Screenshot();
  });
}
BENCHMARK_CAPTURE(MemoryOverRestarts, without_drawing, false)->Iterations(20)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(MemoryOverRestarts, drawing, true)->Iterations(20)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace pluvenna
