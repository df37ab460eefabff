#include "model/drawing/solid_brush.h"

#include <array>

#include "framework/base/process_wide.h"
#include "framework/gdi/gdi_objects.h"

namespace {

struct SolidBrushCache {
  static constexpr UINT kSize = 16;

  struct Entry {
    COLORREF colour;
    CBrush brush;
  };

  SolidBrushCache() {
    std::array<PALETTEENTRY, kSize> palette{};
    GetPaletteEntries(static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), 0, kSize, palette.data());
    for (UINT i = 0; i < kSize; ++i) {
      entries[i].colour = RGB(palette[i].peRed, palette[i].peGreen, palette[i].peBlue);
      entries[i].brush.reset(CreateSolidBrush(entries[i].colour));
    }
  }

  std::array<Entry, kSize> entries;
};

ProcessWide<SolidBrushCache> cache;

}  // namespace

HBRUSH GetCachedSolidBrush(COLORREF colour) {
  for (const auto& entry : cache.Get().entries) {
    if (entry.colour == colour) return entry.brush;
  }
  return CreateSolidBrush(colour);
}

void ReleaseCachedSolidBrush(HBRUSH brush) {
  for (const auto& entry : cache.Get().entries) {
    if (entry.brush == brush) return;
  }
  DeleteObject(brush);
}

void FreeSolidBrushCache() { cache.Release(); }
