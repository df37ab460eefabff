// The strokes of line objects.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "framework/base/arithmetic_scope.h"
#include "model/attributes/border.h"
#include "model/attributes/stroke_painter.h"
#include "model/drawing/draw_context.h"

namespace {

// A thinner line is drawn as one stroke even when its line count asks for two.
constexpr int kThinnestDoubleLine = 4;  // Pixels.

// On the screen a slanting line of this width looks heavier than a straight one, and is thinned to match.
constexpr int kThinnedWidth = 100;
constexpr double kMostThinning = 0.75;

StrokeSpacing SnapLine(const BORDER& frame, const DRAWCONTEXT& context) {
  const int width = context.SnapToDevice(CSize(0, frame.GetDrawnWidth())).cy;
  const int gap = context.SnapToDevice(CSize(0, BORDER::kDoubleLineGap)).cy;
  return {width, gap, frame.GetLineCount() > 1 && width >= kThinnestDoubleLine};
}

// A level or upright line can have bounds without height or width, and its stroke reaches past
// them, so the test adds a margin of the drawn width and two pixels.
bool IsLineVisible(const BORDER& frame, const DRAWCONTEXT& context, const CRect& bounds) {
  return frame.HasFrame() &&
         context.IsVisible(bounds, frame.GetDrawnWidth() + context.DeviceToLogicalExtent({2, 2}).cx);
}

}  // namespace

void BORDER::DrawOrthoLine(DRAWCONTEXT& context, const CRect& span) const {
  if (IsLeftToRules(context, Force::No) || !IsLineVisible(*this, context, span)) return;

  const CRect line = context.SnapToFarDevice(span);
  // The subtraction is done in 64 bits because the distance between two far coordinates can
  // overflow 32. A span as wide as it is high counts as horizontal.
  const bool vertical = int64_t{span.right} - span.left < int64_t{span.bottom} - span.top;
  const StrokeSpacing spacing = SnapLine(*this, context);
  const StrokePainter painter(context, *this);
  for (int i = 0; i < spacing.count; ++i) {
    // Centres the strokes on the span's left or top edge: with a total of 9 pixels the first strip
    // starts 4 before it.
    const int offset = i * spacing.GetStep() - spacing.GetTotal() / 2;
    if (vertical) {
      painter.DrawVertStrip({CPoint(line.left + offset, line.top), CSize(spacing.thickness, line.Height())});
    } else {
      painter.DrawHorzStrip({CPoint(line.left, line.top + offset), CSize(line.Width(), spacing.thickness)});
    }
  }
}

// Does not ask IsLeftToRules, so the line is drawn even while a page is printed as rules.
void BORDER::DrawLine(DRAWCONTEXT& context, CPoint from, CPoint to) const {
  const LibraryArithmetic arithmetic;
  if (!IsLineVisible(*this, context, CRect(from, to))) return;
  from = context.SnapToFarDevice(from);
  to = context.SnapToFarDevice(to);
  // A line without length has no normal, and the divisions by `length` below would be by zero.
  if (from == to) return;

  // The strokes of a double line are spread along the line's normal.
  const int dx = std::abs(to.x - from.x);
  const int dy = std::abs(to.y - from.y);
  const bool falling = dx != 0 && dy != 0 && (to.x > from.x) == (to.y > from.y);
  const double length = std::hypot(dx, dy);
  // From (0, 0) to (30, 40) the length is 50 and the line falls, so a distance of 10 gives (8,
  // -6), at right angles to the line.
  const auto sideways = [&](int distance) {
    return CSize(std::lround(distance * (dy / length)), std::lround(distance * ((falling ? -dx : dx) / length)));
  };

  StrokeSpacing spacing = SnapLine(*this, context);
  // Leads from the middle of the whole line to the middle of its first stroke. It is worked out
  // before the thinning below changes the thickness.
  const CSize shift = -sideways(spacing.GetTotal() / 2 - spacing.thickness / 2);
  if (width_ == kThinnedWidth && !context.GetDC().IsPrinting()) {
    // The factor is 1 for a straight line and would be 0.71 at 45 degrees, where the limit makes
    // it 0.75: 6 pixels become 4.
    const double thinning = std::max(kMostThinning, std::max(dx, dy) / length);
    spacing.thickness = std::max(static_cast<int>(spacing.thickness * thinning), 1);
  }

  const StrokePainter painter(context, *this);
  painter.DrawStroke(from + shift, to + shift, spacing.thickness);
  if (spacing.count > 1) {
    const CSize step = sideways(spacing.GetStep());
    painter.DrawStroke(from + shift + step, to + shift + step, spacing.thickness);
  }
}
