#pragma once

#include <windows.h>

#include <cstddef>

// Ends the program once it has grown by more memory, or taken more time, than the code under test may need, so that a
// runaway fails its test instead of taking the machine down with it. A thread of its own watches, since a runaway never
// returns to the test.
class RunawayGuard {
 public:
  RunawayGuard(size_t most_growth_bytes, DWORD most_milliseconds);
  ~RunawayGuard();
  RunawayGuard(const RunawayGuard&) = delete;
  RunawayGuard& operator=(const RunawayGuard&) = delete;

 private:
  static DWORD WINAPI Watch(void* guard);

  const size_t most_bytes_;
  const DWORD most_milliseconds_;
  const DWORD start_ = GetTickCount();
  HANDLE stop_ = nullptr;
  HANDLE thread_ = nullptr;
};
