#include "filling/views/page_axis.h"

#include <windows.h>

#include <algorithm>

namespace {

constexpr int kTwipsInInch = 1440;
constexpr int kScrollMargin = 24;

int DistanceIntoSpan(int start, int end, int visible_start, int visible_end) {
  const int to_start = start - visible_start - kScrollMargin;
  if (start < visible_start) return to_start;
  if (end <= visible_end) return 0;
  const bool fits = end - start < visible_end - visible_start - kScrollMargin;
  return fits ? end - visible_end + kScrollMargin : to_start;
}

}  // namespace

int AxisMetrics::ToPixels(int twips) const { return MulDiv(twips, pixels_per_inch, kTwipsInInch); }

int AxisMetrics::ToTwips(int pixels) const { return MulDiv(pixels, kTwipsInInch, pixels_per_inch); }

void PageAxis::Place(const AxisMetrics& metrics, int min_gap, bool centred) {
  const bool at_home = viewport_origin_ == near_gap_;
  const int spare = metrics.window - metrics.page;
  near_gap_ = far_gap_ = min_gap;
  if (spare > 2 * min_gap) {
    near_gap_ = centred ? spare / 2 : 0;
    far_gap_ = spare - near_gap_;
  }

  const int limit = far_gap_ - spare;
  // Without a near gap, a scrolled page has the same viewport origin as one at home.
  if (at_home && scroll_origin_ == 0) {
    viewport_origin_ = near_gap_;
  } else if (metrics.ToPixels(scroll_origin_) > limit) {
    viewport_origin_ = std::max(-limit, 0);
    scroll_origin_ = metrics.ToTwips(std::max(limit, 0));
  }
}

void PageAxis::GoHome() {
  scroll_origin_ = 0;
  viewport_origin_ = near_gap_;
}

void PageAxis::Follow(const PageAxis& other) {
  scroll_origin_ = other.scroll_origin_;
  viewport_origin_ = other.viewport_origin_;
}

int PageAxis::ScrollBy(const AxisMetrics& metrics, int pixels) {
  const int old_position = Position(metrics);
  const int target = std::min(metrics.ToPixels(scroll_origin_) + pixels, MaxPosition(metrics) - metrics.window);
  if (target < 0) {
    GoHome();
  } else {
    if (target > 0) viewport_origin_ = 0;
    scroll_origin_ = metrics.ToTwips(target);
  }
  return old_position - Position(metrics);
}

CSize DistanceIntoView(const CRect& object, const CRect& visible) {
  return CSize(DistanceIntoSpan(object.left, object.right, visible.left, visible.right),
               DistanceIntoSpan(object.top, object.bottom, visible.top, visible.bottom));
}
