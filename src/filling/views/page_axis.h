#pragma once

#include "framework/base/geometry.h"

// The measures of a page in a window along one axis.
struct AxisMetrics {
  int ToPixels(int twips) const;
  int ToTwips(int pixels) const;

  int page = 0;              // Pixels.
  int window = 0;            // Pixels.
  int pixels_per_inch = 96;  // At the view's zoom.
};

// Where a page lies in its window along one axis. At its home position the page starts one gap into the window; once
// scrolled, the viewport origin is 0 and the scroll origin holds the distance.
class PageAxis {
 public:
  int scroll_origin() const { return scroll_origin_; }      // Twips.
  int viewport_origin() const { return viewport_origin_; }  // Pixels.

  // The scroll bar's range starts below 0 so that it takes in the near gap.
  int MinPosition() const { return -near_gap_; }
  int MaxPosition(const AxisMetrics& metrics) const { return metrics.page + far_gap_; }
  int Position(const AxisMetrics& metrics) const { return metrics.ToPixels(scroll_origin_) - viewport_origin_; }

  // Shares the room beside the page between the two gaps, and pulls a scrolled page back so that no more than the far
  // gap shows beyond it.
  void Place(const AxisMetrics& metrics, int min_gap, bool centred);
  void GoHome();
  void Follow(const PageAxis& other);
  // Answers how far the window's content moves, in pixels.
  int ScrollBy(const AxisMetrics& metrics, int pixels);

 private:
  static constexpr int kInitialGap = 8;

  int scroll_origin_ = 0;
  int viewport_origin_ = kInitialGap;
  int near_gap_ = kInitialGap;
  int far_gap_ = kInitialGap;
};

// How far to scroll, in pixels, for an object to show with a margin. One that is too large shows its near edge.
CSize DistanceIntoView(const CRect& object, const CRect& visible);
