/*
 * Replaces the program's operator new and delete with versions that put a header before each block
 * and a fence behind it. Deleting a block checks both, fills it and passes it to a ring of small
 * deleted blocks, which frees whichever one it pushes out. The running total of requested bytes
 * serves the limit check, and TakeHeapPeak reads and resets its high mark.
 */
#include "mutation/heap_watch.h"

#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

constexpr int kNewFill = 0xCD;
constexpr int kDeletedFill = 0xDD;
constexpr char kFence[] = "\xFD\xFD\xFD\xFD\xFD\xFD\xFD";

struct alignas(__STDCPP_DEFAULT_NEW_ALIGNMENT__) Header {
  size_t size;
  size_t inverted_size;
};

// Only one thread allocates.
size_t in_use = 0;
size_t peak = 0;

// Deleted blocks wait here, so that a dangling pointer meets the fill and not a new object.
Header* quarantine[4096];
size_t next_place = 0;

[[noreturn]] void Fail(const char* reason) {
  std::puts(reason);
  std::abort();
}

void Release(Header* header) {
  constexpr size_t kLargestKept = 4096;
  // The exchange hands back the block put here 4096 small deletions ago, or null at first, which
  // free ignores.
  if (header->size <= kLargestKept) header = std::exchange(quarantine[next_place++ % std::size(quarantine)], header);
  std::free(header);
}

}  // namespace

void* operator new(size_t size) {
  // Subtracting can't wrap, because in_use stays within the limit; adding a huge size to it could.
  if (size > kMemoryLimit - in_use) Fail("Too much memory was asked for.");
  auto* header = static_cast<Header*>(std::malloc(sizeof(Header) + size + sizeof kFence));
  if (!header) Fail("There is no memory left.");
  *header = {size, ~size};
  auto* block = reinterpret_cast<char*>(header + 1);
  std::memset(block, kNewFill, size);
  std::memcpy(block + size, kFence, sizeof kFence);
  peak = std::max(peak, in_use += size);
  return block;
}

void operator delete(void* block) noexcept {
  if (!block) return;
  Header* header = static_cast<Header*>(block) - 1;
  if (header->inverted_size != ~header->size) Fail("A block was deleted twice, or written before its start.");
  if (std::memcmp(static_cast<char*>(block) + header->size, kFence, sizeof kFence) != 0) Fail("A block was overrun.");
  in_use -= header->size;
  // A size is never its own complement, so a second deletion fails the check above while the block
  // waits in quarantine.
  header->inverted_size = header->size;
  std::memset(block, kDeletedFill, header->size);
  Release(header);
}

void operator delete(void* block, size_t) noexcept { operator delete(block); }

size_t TakeHeapPeak() { return std::exchange(peak, in_use); }

size_t GetProcessPeak() {
  PROCESS_MEMORY_COUNTERS counters{};
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
  return std::max(counters.PeakWorkingSetSize, counters.WorkingSetSize);
}
