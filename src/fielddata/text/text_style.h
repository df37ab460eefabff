#pragma once

#include <cstdint>

#include "model/attributes/char_format.h"
#include "model/drawing/output_kind.h"

// The values of an object's text option. Any other value aligns to the left.
inline constexpr uint8_t kAlignLeft = 0;
inline constexpr uint8_t kAlignRight = 1;
inline constexpr uint8_t kAlignCentre = 3;
inline constexpr uint8_t kAlignJustified = 4;

// Each line is as high as its tallest font.
inline constexpr uint16_t kAutomaticLineHeight = 0xFFFF;

// How a formatted text is set.
struct TextStyle {
  CHARFORMAT format = {};  // What the text's mixed members stand for.
  uint8_t alignment = kAlignLeft;
  uint16_t line_height = kAutomaticLineHeight;  // Twips.
  uint16_t angle = 0;                           // Tenths of a degree, about the centre of the text's box.
};

// What a formatted text is measured for.
struct TextDevice {
  OutputKind kind = OutputKind::Screen;
  PrinterRef printer = {};
  Zoom zoom = {};
};
