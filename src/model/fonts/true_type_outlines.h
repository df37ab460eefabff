#pragma once

#include <cstdint>

#include "model/fonts/font_bytes.h"

// A box in font units.
struct Bounds {
  int x_min, y_min, x_max, y_max;
};

// The glyph outlines and their index: each glyph lies inside the outlines, after the one before it, and every
// contour, instruction, flag and coordinate of a simple glyph and every part of a composite one lies inside the glyph.
// Each glyph's bounds lie within the font's, and a simple glyph's points within its bounds. A composite glyph is built
// of glyphs that the font has, and never of itself. Throws `DamagedFont`.
void CheckOutlines(const FontBytes& outlines, const FontBytes& index, bool long_offsets, uint16_t glyph_count,
                   const Bounds& font_bounds);
