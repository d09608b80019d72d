// Arithmetic on amounts, and what saving a full island costs the main thread.
#include <benchmark/benchmark.h>

#include <thread>

#include "base/assets.h"
#include "data/balance_tables.h"
#include "engine/scene/engine.h"
#include "holders/save_manager.h"
#include "platform/stored_settings.h"
#include "support/sample_game.h"
#include "support/temp_folder.h"

namespace pluvenna {
namespace {

// Mantissas that use every digit, so that each result has to be rounded and carried.
template <class Operation>
void TimeAmounts(benchmark::State& state, Operation operation) {
  Cost a(Decimal(6998) / 7, 12), b(Decimal(2999) / 3, 11);
  for (auto _ : state) {
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(b);
    benchmark::DoNotOptimize(operation(a, b));
  }
}

void CostSum(benchmark::State& state) { TimeAmounts(state, std::plus<>()); }
BENCHMARK(CostSum);

void CostProduct(benchmark::State& state) { TimeAmounts(state, std::multiplies<>()); }
BENCHMARK(CostProduct);

void CostTimesNumber(benchmark::State& state) {
  TimeAmounts(state, [](const Cost& a, const Cost&) { return a * 5; });
}
BENCHMARK(CostTimesNumber);

void LoadingBalanceTables(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(LoadBalanceTables(AssetPath("balance")));
}
BENCHMARK(LoadingBalanceTables)->Unit(benchmark::kMillisecond);

struct Island : Tracked {
  SavedGame game = SampleGame(kSlimeKindCount);

  // Changes all four records, so that all four slots have to be written.
  void Live() {
    ++game.slimes.data.at("0").heart;
    ++game.buildings.data.at("0").useSlimeCount;
    ++game.activities.data.at("0").at("0").useSlimeCount;
    ++game.user.adsCount;
  }
};

// The time in the frames from one pass to the next: the snapshot, the worker's start, the write and the
// flush.
void SavePassOnMainThread(benchmark::State& state) {
  using Stopwatch = std::chrono::steady_clock;
  const TempFolder folder;
  StoredSettings settings(folder.Path() / "settings.db");
  Engine engine;
  Island island;
  SaveManager& saves = engine.Persistent().Add<SaveManager>(settings);
  saves.Watch(island,
              {&island.game.slimes, &island.game.buildings, &island.game.activities, &island.game.user});
  saves.AutoSaveinitialize();

  for (auto _ : state) {
    island.Live();
    std::chrono::duration<double> spent{};
    const auto timedFrame = [&] {
      const auto start = Stopwatch::now();
      engine.Step(0.25f);
      spent += Stopwatch::now() - start;
    };
    while (!saves.PassUnderWay()) timedFrame();
    while (saves.PassUnderWay()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      timedFrame();
    }
    state.SetIterationTime(spent.count());
  }
}
BENCHMARK(SavePassOnMainThread)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pluvenna
