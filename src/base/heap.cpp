#include "base/heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>

namespace pluvenna {
namespace {

// Only addresses: a page costs nothing until it is touched.
constexpr int kReservedBytes = 512 << 20;
// The allocator's own limit. Anything larger still goes back to the system when it is freed.
constexpr int kLargestKeptBlock = 32 << 20;

void Reserve() {
  // With a single heap, what a finished worker has freed serves the main thread.
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, kLargestKeptBlock);
  mallopt(M_TOP_PAD, kReservedBytes);

  // A block that the young heap has no room for makes it grow, by the whole reserve.
  char* const oldEnd = static_cast<char*>(sbrk(0));
  void* volatile block = std::malloc(kLargestKeptBlock / 2);
  std::free(block);
  char* const newEnd = static_cast<char*>(sbrk(0));
  if (newEnd > oldEnd) madvise(oldEnd, newEnd - oldEnd, MADV_HUGEPAGE);
}

}  // namespace

void PrepareHeap() {
  static std::once_flag prepared;
  std::call_once(prepared, Reserve);
}

}  // namespace pluvenna
