/*
 * Reads the system's clocks and /proc/self/status, and replaces the global operator new to count
 * its calls. LapTimer collects laps from the clocks and sorts a copy of them for its report.
 */
#include "measuring.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <new>
#include <string>
#include <utility>

namespace pluvenna {
namespace {

// Each thread has its own count, so operator new needs no lock and work on other threads does not
// show.
thread_local std::size_t allocations = 0;

double Milliseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Words are split at white space, so the field must include its colon. The number after it is in
// kilobytes: 204800 gives 200. A missing field gives 0.
double StatusMegabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  double kilobytes = 0;
  for (std::string word; status >> word;) {
    if (word == field) status >> kilobytes;
  }
  return kilobytes / 1024;
}

}  // namespace

void LapTimer::Restart() {
  cpuMark = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
  wallMark = Milliseconds(CLOCK_MONOTONIC);
}

double LapTimer::Lap() {
  // The wall clock is read first here and last in Restart, which keeps the reading of the CPU
  // clock out of the lap.
  laps.push_back(Milliseconds(CLOCK_MONOTONIC) - wallMark);
  worstCpu = std::max(worstCpu, Milliseconds(CLOCK_THREAD_CPUTIME_ID) - cpuMark);
  Restart();
  return laps.back() / 1e3;
}

void LapTimer::Report(benchmark::State& state) const {
  std::vector<double> sorted = laps;
  std::ranges::sort(sorted);
  // Of 400 sorted laps these are numbers 200 and 396, counted from 0. At least one lap is needed,
  // or at throws.
  state.counters["median_ms"] = sorted.at(sorted.size() / 2);
  state.counters["p99_ms"] = sorted.at(sorted.size() * 99 / 100);
  state.counters["worst_ms"] = sorted.back();
  state.counters["worst_cpu_ms"] = worstCpu;
}

double ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }
double PeakResidentMegabytes() { return StatusMegabytes("VmHWM:"); }

std::size_t AllocationCount() { return allocations; }

}  // namespace pluvenna

// The sanitizers bring their own, and would take these for a mismatch with the forms left to them.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)

[[gnu::noinline]] void* operator new(std::size_t size) {
  // The default array form calls this one, so arrays are counted too.
  ++pluvenna::allocations;
  if (void* block = std::malloc(size)) return block;
  throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* block) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept { std::free(block); }

#endif
