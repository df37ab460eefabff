/*
 * Hands out solid brushes from two stores: a fixed set in palette colours, and up to 16 others
 * that are counted while in use. A get looks in the fixed set, then among the others, and only
 * then creates a brush. A release finds the brush by its handle in the same order, and deletes it
 * only if neither store holds it.
 */
#include "model/drawing/solid_brush.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "framework/base/process_wide.h"
#include "framework/gdi/gdi_objects.h"

namespace {

constexpr UINT kCacheSize = 16;
constexpr size_t kMostRecentColours = 16;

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

// A brush of another colour, kept while it is in use and for as long as newer colours leave it room.
struct RecentBrush {
  COLORREF colour;
  CBrush brush;
  // Gets not yet matched by a release. Only at 0 may the entry be given to another colour, since
  // until then a caller still holds the handle.
  int users = 0;
  uint64_t last_use = 0;
};

struct SolidBrushCache {
  std::array<CachedBrush, kCacheSize> entries = BuildSolidBrushCache();
  std::vector<RecentBrush> recent;
  uint64_t uses = 0;
};

// The entry for a new colour, or null when every one is in use.
RecentBrush* MakeRoom(SolidBrushCache& brushes) {
  if (brushes.recent.size() < kMostRecentColours) return &brushes.recent.emplace_back();
  RecentBrush* oldest = nullptr;
  for (RecentBrush& entry : brushes.recent) {
    // Of the entries without users, the one with the lowest `last_use` goes: with uses 5, 3 and 9
    // and the 3 still held, it is the 5.
    if (entry.users == 0 && (!oldest || entry.last_use < oldest->last_use)) oldest = &entry;
  }
  return oldest;
}

ProcessWide<SolidBrushCache> cache;

}  // namespace

HBRUSH GetCachedSolidBrush(COLORREF colour) {
  SolidBrushCache& brushes = cache.Get();
  for (const auto& entry : brushes.entries) {
    if (entry.colour == colour) return entry.brush;
  }
  const uint64_t use = ++brushes.uses;
  const auto known = std::ranges::find(brushes.recent, colour, &RecentBrush::colour);
  if (known != brushes.recent.end()) {
    ++known->users;
    known->last_use = use;
    return known->brush;
  }
  // Created before room is sought, so that a failure neither adds an entry nor takes one from
  // another colour.
  CBrush brush(CreateSolidBrush(colour));
  RecentBrush* room = brush ? MakeRoom(brushes) : nullptr;
  // With all 16 entries in use the caller gets an uncached brush, which its release then deletes.
  if (!room) return brush.release();
  *room = {.colour = colour, .brush = std::move(brush), .users = 1, .last_use = use};
  return room->brush;
}

void ReleaseCachedSolidBrush(HBRUSH brush) {
  SolidBrushCache& brushes = cache.Get();
  for (const auto& entry : brushes.entries) {
    if (entry.brush == brush) return;
  }
  const auto known =
      std::ranges::find(brushes.recent, brush, [](const RecentBrush& entry) { return entry.brush.get(); });
  if (known != brushes.recent.end()) {
    // At 0 the brush stays, ready for the next get of its colour.
    --known->users;
    return;
  }
  DeleteObject(brush);
}

void FreeSolidBrushCache() { cache.Release(); }
