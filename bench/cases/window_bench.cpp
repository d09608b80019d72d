// Whole frames as a player gets them: the rules, the sound and the picture, shown in a window of
// 540 x 960 as fast as the machine can.
#include <cstdlib>

#include "base/heap.h"
#include "device/sound_output.h"
#include "device/window.h"
#include "full_island.h"
#include "measuring.h"

namespace pluvenna {
namespace {

constexpr glm::ivec2 kWindowSize{540, 960};

bool HasDesktop(benchmark::State& state) {
  if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return true;
  state.SkipWithError("needs a display; bench/budgets provides one");
  return false;
}

// Shows and sounds every frame of a player's game from now on, and times it.
class Audience : public Tracked {
 public:
  explicit Audience(Player& player) {
    Engine& engine = player.GetGame().engine;
    // Between frames a script looks for its buttons, which is not the game's work. But a stage of loading
    // follows the picture, and counts towards the next one.
    engine.frameBegan.Subscribe(*this, [this] {
      if (!loading) timer.Restart();
    });
    engine.drawing.Subscribe(*this, [this, &player, &engine] {
      player.display.DrawFrame();
      sound->Sync();
      timer.Lap();
      loading = engine.LoadingScene();
    });
  }

  LapTimer timer;

 private:
  std::unique_ptr<SoundOutput> sound = SoundOutput::Open(SoundOutput::Destination::Memory);
  bool loading = false;
};

void WindowFrames(benchmark::State& state, bool busy) {
  // Long enough for the window to settle on the smoothing that it can afford.
  constexpr float kSettlingSeconds = 3;
  if (!HasDesktop(state)) return;
  PrepareHeap();
  Window window("Pluvenna", kWindowSize);
  FullIsland island({.window = &window});
  Audience audience(island);
  if (busy) island.KeepBusy();
  island.Wait(kSettlingSeconds);

  audience.timer = {};
  for (auto _ : state) island.Frame();
  audience.timer.Report(state);
}

void AsFrames(benchmark::internal::Benchmark* benchmark) {
  benchmark->UseRealTime()->MeasureProcessCPUTime()->Iterations(400)->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(WindowFrames, calm, false)->Apply(AsFrames);
BENCHMARK_CAPTURE(WindowFrames, busy, true)->Apply(AsFrames);

// Whatever is made when it is first needed could make a frame stumble. Each counter is the most that the
// main thread worked in one frame of that stage, in milliseconds. It needs a process of its own.
void FirstVisits(benchmark::State& state) {
  constexpr std::pair<const char*, const char*> kStages[] = {
      {"a_title", "until node startButton 6"},
      {"b_loading", "tap node startButton\n until \"100 %\" 9"},
      {"c_arrival", "until node moreButton 9\n wait 1"},
      {"d_slimes",
       "tap node moreButton\n wait 1\n tap node slimeTab\n wait 0.7\n reveal slimeFocus12\n wait 0.5"},
      {"e_rides", "tap node ridesTab\n wait 0.7"},
      {"f_pieces", "tap node islandTab\n wait 0.7"},
      {"g_skills", "tap node skillTab\n wait 0.7"},
      {"h_wind", "reveal skillUse2\n tap node skillUse2\n wait 3\n until node collectionButton 15"},
      {"i_book", "tap node collectionButton\n wait 1\n tap node collectionUi/closeButton\n wait 0.7"},
      {"j_cups", "tap node archButton\n wait 1\n tap node archUi/closeButton\n wait 0.7"},
      {"k_store", "tap node storeButton\n wait 1\n tap node storeUi/closeButton\n wait 0.7"},
      {"l_settings", "tap node settingButton\n wait 1"},
      {"m_follow", "tap node closeButton\n wait 0.7\n until slime 5 10\n tap slime 5\n wait 1"},
  };
  if (!HasDesktop(state)) return;
  PrepareHeap();
  Window window("Pluvenna", kWindowSize);
  Player player({.fixture = "full", .window = &window});
  Audience audience(player);
  // The first frame belongs to the launch.
  player.Frame();

  for (auto _ : state) {
    for (const auto& [name, script] : kStages) {
      audience.timer = {};
      player.Play(script);
      state.counters[name] = audience.timer.WorstCpuMilliseconds();
    }
  }
}
BENCHMARK(FirstVisits)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace pluvenna
