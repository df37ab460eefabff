#include "model/drawing/solid_brush.h"

#include <array>

#include "framework/base/process_wide.h"
#include "framework/gdi/gdi_objects.h"

namespace {

constexpr UINT kCacheSize = 16;

struct CachedBrush {
  COLORREF colour;
  CBrush brush;
};

std::array<CachedBrush, kCacheSize> BuildSolidBrushCache() {
  std::array<PALETTEENTRY, kCacheSize> palette{};
  GetPaletteEntries(static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), 0, kCacheSize, palette.data());
  std::array<CachedBrush, kCacheSize> entries;
  for (UINT i = 0; i < kCacheSize; ++i) {
    entries[i].colour = RGB(palette[i].peRed, palette[i].peGreen, palette[i].peBlue);
    entries[i].brush.reset(CreateSolidBrush(entries[i].colour));
  }
  return entries;
}

struct SolidBrushCache {
  std::array<CachedBrush, kCacheSize> entries = BuildSolidBrushCache();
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
