#pragma once

#include <windows.h>

#include <cstdint>

// How a printer fills a rule. A white rule prints nothing, but hides what lies beneath it.
enum class RuleClass : uint16_t { Black = 0, White = 1, Grey = 2 };

// From 0 for white to 100 for black.
constexpr uint16_t GetDarkness(COLORREF colour) {
  const unsigned sum = (colour & 0xFF) + (colour >> 8 & 0xFF) + (colour >> 16 & 0xFF);
  return static_cast<uint16_t>(100 - sum * 100 / (3 * 255));
}
