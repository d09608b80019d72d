// Instruments that Google Benchmark lacks: percentiles, resident memory and a count of allocations.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

namespace pluvenna {

// Times the stretches from one call of Lap to the next, on the calling thread.
class LapTimer {
 public:
  LapTimer() { Restart(); }

  // Leaves the time since the last lap out.
  void Restart();
  // Returns its length in seconds.
  double Lap();

  // The most that this thread itself worked in one lap, which a busy machine disturbs less than the lap.
  double WorstCpuMilliseconds() const { return worstCpu; }

  // Adds the counters median_ms, p99_ms, worst_ms and worst_cpu_ms.
  void Report(benchmark::State& state) const;

 private:
  std::vector<double> laps;
  double worstCpu = 0;
  double wallMark = 0;
  double cpuMark = 0;
};

// What the whole process holds in memory now, and the most that it ever held.
double ResidentMegabytes();
double PeakResidentMegabytes();

// How often this thread has called operator new.
std::size_t AllocationCount();

}  // namespace pluvenna
