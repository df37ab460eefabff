#pragma once

#include <cstdint>

#include "model/attributes/char_format.h"

// The part of a character format that chooses a font. Colour, underline and strike-out do not.
struct FontKey {
  FontKey(const CHARFORMAT& format, uint16_t angle)
      : typeface(format.typeface), size(format.size), bold(format.bold), italic(format.italic), angle(angle) {}
  bool operator==(const FontKey&) const = default;

  uint16_t typeface;
  uint16_t size;
  uint8_t bold;
  uint8_t italic;
  uint16_t angle;
};
