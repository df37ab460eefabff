#pragma once

#include <windows.h>

// The system's own counters always answer 0 under Wine, so these try every handle.

// With windows about, the count includes objects that the system makes and keeps as timing has it. A test with windows
// runs many more rounds than this, so that a leak in each round still shows.
inline constexpr int kGdiObjectsOfTheSystem = 8;

inline int CountGdiObjects() {
  int count = 0;
  for (UINT_PTR handle = 1; handle <= 0xFFFF; ++handle) count += GetObjectType(reinterpret_cast<HGDIOBJ>(handle)) != 0;
  return count;
}

// Those of this thread, with their children.
inline int CountWindows() {
  static constexpr WNDENUMPROC kCountOne = [](HWND, LPARAM count)
                                               CALLBACK -> BOOL { return ++*reinterpret_cast<int*>(count); };
  static constexpr WNDENUMPROC kCountTree = [](HWND window, LPARAM count) CALLBACK -> BOOL {
    EnumChildWindows(window, kCountOne, count);
    return kCountOne(window, count);
  };
  int count = 0;
  EnumThreadWindows(GetCurrentThreadId(), kCountTree, reinterpret_cast<LPARAM>(&count));
  return count;
}
