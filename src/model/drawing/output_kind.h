#pragma once

#include <cstdint>

#include "framework/base/geometry.h"

// Where drawing ends up.
enum class OutputKind : uint8_t {
  Screen = 1,
  Printer = 2,
  Presentation = 3,  // The metafile that stands for the form in an OLE container. It cannot clip.
  Preview = 4,
};

// Magnification in percent, over a base that is 100 in practice.
struct Zoom {
  bool operator==(const Zoom&) const = default;

  int x = 100;
  int y = 100;
  int base_x = 100;
  int base_y = 100;
};

inline constexpr uint16_t kDefaultPrinterId = 991;

// The printer that a page is laid out for. Text is measured on it, so that it breaks alike on screen and on paper.
struct PrinterRef {
  bool operator==(const PrinterRef&) const = default;

  uint16_t id = kDefaultPrinterId;
  bool landscape = false;
};
