#include "model/drawing/pixel_snap.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

#include "framework/base/process_wide.h"
#include "model/drawing/far_geometry.h"

namespace {

constexpr size_t kMostAnswers = 512;  // For each axis; a page has far fewer.

struct Mapping {
  bool operator==(const Mapping&) const = default;

  int mode = 0;
  CPoint window_origin;
  CSize window_extent;
  CPoint viewport_origin;
  CSize viewport_extent;
};

Mapping MappingOf(HDC dc) {
  Mapping mapping;
  mapping.mode = GetMapMode(dc);
  GetWindowOrgEx(dc, &mapping.window_origin);
  GetWindowExtEx(dc, &mapping.window_extent);
  GetViewportOrgEx(dc, &mapping.viewport_origin);
  GetViewportExtEx(dc, &mapping.viewport_extent);
  return mapping;
}

// Logical coordinates of one axis and where they snap to.
class Answers {
 public:
  std::optional<int> Find(int value) const {
    const auto found = std::ranges::find(answers_, value, &std::pair<int, int>::first);
    return found == answers_.end() ? std::nullopt : std::optional(found->second);
  }

  void Add(int value, int snapped) {
    if (answers_.size() == kMostAnswers) answers_.clear();
    answers_.emplace_back(value, snapped);
  }

 private:
  std::vector<std::pair<int, int>> answers_;
};

struct PixelSnaps {
  Mapping mapping;
  Answers x;
  Answers y;
};

ProcessWide<PixelSnaps> pixel_snaps;

}  // namespace

namespace {

// The fewest logical units that map onto a whole number of pixels along an axis.
int64_t PixelPeriod(LONG window_extent, LONG viewport_extent) {
  const int64_t window = std::abs(int64_t{window_extent});
  const int64_t viewport = std::abs(int64_t{viewport_extent});
  return viewport == 0 ? 0 : window / std::gcd(window, viewport);
}

// A value beyond GDI's coordinates moved by whole periods into them, and how far it was moved. GDI maps each axis
// linearly, so the moved value snaps to a pixel as far from the one the value itself snaps to.
std::pair<int, int64_t> Nearer(int value, int64_t period) {
  if (period <= 0 || period > kFarthestGdiCoordinate || std::abs(int64_t{value}) <= kFarthestGdiCoordinate) {
    return {value, 0};
  }
  const int64_t moved = value / period * period;
  return {static_cast<int>(value - moved), moved};
}

}  // namespace

CPoint SnapToPixel(const CDC& dc, CPoint point) {
  const Mapping mapping = MappingOf(dc.attribute_hdc());
  const auto [x_near, x_moved] = Nearer(point.x, PixelPeriod(mapping.window_extent.cx, mapping.viewport_extent.cx));
  const auto [y_near, y_moved] = Nearer(point.y, PixelPeriod(mapping.window_extent.cy, mapping.viewport_extent.cy));
  if (x_moved != 0 || y_moved != 0) {
    const CPoint snapped = SnapToPixel(dc, {x_near, y_near});
    return {static_cast<LONG>(snapped.x + x_moved), static_cast<LONG>(snapped.y + y_moved)};
  }
  PixelSnaps& snaps = pixel_snaps.Get();
  if (snaps.mapping != mapping) {
    snaps = {};
    snaps.mapping = mapping;
  }
  const std::optional<int> x = snaps.x.Find(point.x);
  const std::optional<int> y = snaps.y.Find(point.y);
  if (x && y) return {*x, *y};

  const CPoint snapped = dc.DPtoLP(dc.LPtoDP(point));
  if (!x) snaps.x.Add(point.x, snapped.x);
  if (!y) snaps.y.Add(point.y, snapped.y);
  return snapped;
}

void ReleasePixelSnaps() { pixel_snaps.Release(); }
