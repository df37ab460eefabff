#pragma once

#include <cstddef>

// This program's operator new counts what is in use, ends the program when a block was overrun or the memory limit is
// passed, and fills new and deleted blocks so that using their content goes wrong at once.

inline constexpr size_t kMemoryLimit = 256 << 20;

// The most bytes that were in use at one time since the last call.
size_t TakeHeapPeak();

// The most that the whole process has had in memory, the system's libraries included.
size_t GetProcessPeak();
