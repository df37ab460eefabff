#pragma once

#include <windows.h>

#include <array>
#include <utility>

#include "framework/base/geometry.h"
#include "framework/gdi/gdi_objects.h"
#include "model/drawing/recently_used.h"

// The twenty 8 x 8 fill patterns. Their 0 bits take the text colour of a device context, their 1 bits its background
// colour. An index that names no pattern stands for pattern 0.
class PATTERNTABLE {
 public:
  static constexpr int kPatternCount = 20;

  // Copies of a pattern, enlarged so that a printer shows it as coarse as the screen does.
  struct Tile {
    CSize size;
    CBitmap bitmap;
  };

  PATTERNTABLE();

  static int Normalize(int pattern) { return pattern >= 0 && pattern < kPatternCount ? pattern : 0; }

  HBRUSH GetBrush(int pattern) const;
  CBrush MakePatternBrush(int pattern) const;
  // Valid until the next call.
  const Tile& GetScaledTile(int pattern, CSize scale);

 private:
  std::array<CBitmap, kPatternCount> bitmaps_;
  std::array<CBrush, kPatternCount> brushes_;
  RecentlyUsed<std::pair<int, CSize>, Tile, 5> tiles_;  // By pattern and scale.
};

PATTERNTABLE& GetPatternTable();
// Frees the solid-brush cache too.
void ReleasePatternTable();

// A shared brush, not to be deleted.
HBRUSH GetPatternBrush(int pattern);
