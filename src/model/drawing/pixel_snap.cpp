#include "model/drawing/pixel_snap.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "framework/base/process_wide.h"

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

CPoint SnapToPixel(const CDC& dc, CPoint point) {
  const Mapping mapping = MappingOf(dc.attribute_hdc());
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
