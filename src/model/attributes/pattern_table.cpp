/*
 * Turns the pattern rows into monochrome GDI bitmaps, and these into brushes and enlarged tiles.
 * The table's constructor makes a bitmap and a shared brush for each pattern, while tiles are made
 * on request from the same bitmaps and kept by pattern and scale. Bitmaps and brushes hold no
 * colours, so whoever paints with them sets the text and background colours of the device context
 * first.
 */
#include "model/attributes/pattern_table.h"

#include <algorithm>
#include <cstdint>

#include "framework/base/process_wide.h"
#include "model/drawing/solid_brush.h"

namespace {

constexpr int kPatternSide = 8;
// A tile holds 4 x 4 copies, so a large fill needs about a sixteenth of the blits that single
// copies would take.
constexpr int kCopiesPerTileSide = 4;

// Rows from the top, the leftmost pixel in the highest bit.
constexpr std::array<std::array<uint8_t, kPatternSide>, PATTERNTABLE::kPatternCount> kPatterns{{
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // The eleven tints, from background to foreground.
    {0xFF, 0xBF, 0xFF, 0xFB, 0xFF, 0xBF, 0xFF, 0xFB},  //
    {0x77, 0xFF, 0xDD, 0xFF, 0x77, 0xFF, 0xDD, 0xFF},  //
    {0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD},  //
    {0x77, 0xAA, 0xDD, 0xAA, 0x77, 0xAA, 0xDD, 0xAA},  //
    {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA},  //
    {0x88, 0x55, 0x22, 0x55, 0x88, 0x55, 0x22, 0x55},  //
    {0x88, 0x22, 0x88, 0x22, 0x88, 0x22, 0x88, 0x22},  //
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},  //
    {0x00, 0x40, 0x00, 0x04, 0x00, 0x40, 0x00, 0x04},  //
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  //
    {0x00, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0xFF},  // Horizontal lines.
    {0x77, 0x77, 0x77, 0x77, 0x77, 0x77, 0x77, 0x77},  // Vertical lines.
    {0x77, 0xBB, 0xDD, 0xEE, 0x77, 0xBB, 0xDD, 0xEE},  // Falling lines.
    {0x77, 0xEE, 0xDD, 0xBB, 0x77, 0xEE, 0xDD, 0xBB},  // Rising lines.
    {0x00, 0x77, 0x77, 0x77, 0x00, 0x77, 0x77, 0x77},  // Grid.
    {0x77, 0xAA, 0xDD, 0xAA, 0x77, 0xAA, 0xDD, 0xAA},  // Looks like tint 4, but prints as a pattern.
    {0xFF, 0xF7, 0xF7, 0xF7, 0x88, 0xF7, 0xF7, 0xF7},  // Crosses.
    {0x0F, 0xF0, 0xFF, 0xFF, 0x0F, 0xF0, 0xFF, 0xFF},  // Bricks.
    {0xBB, 0xBB, 0xBB, 0xBB, 0x77, 0x77, 0x77, 0x77},  // Offset dashes.
}};

ProcessWide<PATTERNTABLE> pattern_table;

CBitmap MakePatternBitmap(int pattern) {
  std::array<uint16_t, kPatternSide> rows;  // GDI wants each row padded to a word.
  // Each byte is widened to a word whose low byte comes first in memory, so 0x77 is stored as 77
  // 00 and the zero byte is the padding.
  std::copy(kPatterns[pattern].begin(), kPatterns[pattern].end(), rows.begin());
  return CBitmap(CreateBitmap(kPatternSide, kPatternSide, 1, 1, rows.data()));
}

PATTERNTABLE::Tile MakeTile(HBITMAP pattern_bitmap, CSize scale) {
  const CSize copy(kPatternSide * scale.cx, kPatternSide * scale.cy);
  const CSize size(kCopiesPerTileSide * copy.cx, kCopiesPerTileSide * copy.cy);
  // The bitmap starts with undefined bits. The loop below covers all of it, because its size is a
  // whole number of copies.
  CBitmap bitmap(CreateBitmap(size.cx, size.cy, 1, 1, nullptr));

  const UniqueDC source(CreateCompatibleDC(nullptr));
  const UniqueDC target(CreateCompatibleDC(nullptr));
  // The selections are declared after both contexts and so end before them. GDI lets a bitmap be
  // selected into only one device context at a time.
  const SelectScope source_selection(source, pattern_bitmap);
  const SelectScope target_selection(target, bitmap);
  for (int y = 0; y < size.cy; y += copy.cy) {
    for (int x = 0; x < size.cx; x += copy.cx) {
      // Each dot of the pattern becomes a block of scale.cx by scale.cy pixels: at a scale of 6 a
      // copy is 48 pixels wide and the tile 192.
      StretchBlt(target, x, y, copy.cx, copy.cy, source, 0, 0, kPatternSide, kPatternSide, SRCCOPY);
    }
  }
  return {size, std::move(bitmap)};
}

}  // namespace

PATTERNTABLE::PATTERNTABLE() {
  for (int pattern = 0; pattern < kPatternCount; ++pattern) {
    // The bitmap must come first, since MakePatternBrush reads it from the table.
    bitmaps_[pattern] = MakePatternBitmap(pattern);
    brushes_[pattern] = MakePatternBrush(pattern);
  }
}

HBRUSH PATTERNTABLE::GetBrush(int pattern) const { return brushes_[Normalize(pattern)]; }

// Makes a new brush that belongs to the caller, unlike GetBrush, which lends the table's own.
CBrush PATTERNTABLE::MakePatternBrush(int pattern) const {
  return CBrush(CreatePatternBrush(bitmaps_[Normalize(pattern)]));
}

const PATTERNTABLE::Tile& PATTERNTABLE::GetScaledTile(int pattern, CSize scale) {
  // Done before the lookup, so that every index out of range shares the tile of pattern 0.
  pattern = Normalize(pattern);
  return tiles_.Get({pattern, scale}, [&] { return MakeTile(bitmaps_[pattern], scale); });
}

PATTERNTABLE& GetPatternTable() { return pattern_table.Get(); }

// Brush handles and tile references taken from the table must no longer be in use by now.
void ReleasePatternTable() {
  pattern_table.Release();
  FreeSolidBrushCache();
}

HBRUSH GetPatternBrush(int pattern) { return GetPatternTable().GetBrush(pattern); }
