/*
 * Measures the process every 50 ms from a second thread, for as long as the guard lives, and ends
 * the whole process with a printed reason when a limit is passed. The destructor calls the thread
 * off through an event.
 */
#include "support/runaway_guard.h"

#include <psapi.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr DWORD kLookEveryMs = 50;
constexpr UINT kRunawayExitCode = 3;

size_t MemoryInUse() {
  PROCESS_MEMORY_COUNTERS counters{};
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
  // Memory that is paged out leaves the working set but still counts in the other figure.
  return std::max(counters.WorkingSetSize, counters.PagefileUsage);
}

[[noreturn]] void EndProgram(const char* reason) {
  std::printf("%s\n", reason);
  // TerminateProcess does not flush the C library's buffers.
  std::fflush(stdout);
  TerminateProcess(GetCurrentProcess(), kRunawayExitCode);
  for (;;) Sleep(INFINITE);
}

}  // namespace

RunawayGuard::RunawayGuard(size_t most_growth_bytes, DWORD most_milliseconds)
    : most_bytes_(MemoryInUse() + most_growth_bytes), most_milliseconds_(most_milliseconds) {
  // The event must exist before the thread that waits on it.
  stop_ = CreateEvent(nullptr, TRUE, FALSE, nullptr);
  thread_ = CreateThread(nullptr, 0, Watch, this, 0, nullptr);
}

RunawayGuard::~RunawayGuard() {
  SetEvent(stop_);
  // The thread reads this object, so it has to end before the members go.
  WaitForSingleObject(thread_, INFINITE);
  CloseHandle(thread_);
  CloseHandle(stop_);
}

DWORD WINAPI RunawayGuard::Watch(void* watched) {
  const auto& guard = *static_cast<RunawayGuard*>(watched);
  while (WaitForSingleObject(guard.stop_, kLookEveryMs) == WAIT_TIMEOUT) {
    if (MemoryInUse() > guard.most_bytes_) EndProgram("The code under test took memory without end.");
    // Unsigned subtraction stays right when the tick count wraps round to 0.
    if (GetTickCount() - guard.start_ > guard.most_milliseconds_) EndProgram("The code under test did not return.");
  }
  return 0;
}
