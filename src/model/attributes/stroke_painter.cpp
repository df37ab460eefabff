#include "model/attributes/stroke_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <vector>

#include "model/attributes/dashes.h"
#include "model/drawing/far_geometry.h"

namespace {

// Anything thinner would vanish when its corners are truncated to pixels.
constexpr int kThinnestPolygon = 3;

// Places points that are given along and across a stroke.
class StrokeAxes {
 public:
  StrokeAxes(CPoint from, CPoint to)
      : origin_(from),
        length_(std::hypot(to.x - from.x, to.y - from.y)),
        cos_((to.x - from.x) / length_),
        sin_((from.y - to.y) / length_) {}

  int GetLength() const { return std::lround(length_); }
  bool IsSteep() const { return std::fabs(sin_) > std::fabs(cos_); }

  CPoint Place(int along, int across) const {
    return origin_ + CSize(static_cast<int>(along * cos_) + static_cast<int>(across * sin_),
                           static_cast<int>(across * cos_) - static_cast<int>(along * sin_));
  }

  // The stretch of the stroke that lies beside `box`.
  Stretch Project(const CRect& box) const {
    const auto [least_x, most_x] = std::minmax({(box.left - origin_.x) * cos_, (box.right - origin_.x) * cos_});
    const auto [least_y, most_y] = std::minmax({(origin_.y - box.top) * sin_, (origin_.y - box.bottom) * sin_});
    return {static_cast<int>(least_x + least_y), static_cast<int>(most_x + most_y)};
  }

 private:
  CPoint origin_;
  double length_;
  double cos_;
  double sin_;
};

// Selects a pen, and no brush, for as long as it lives.
class PenScope {
 public:
  PenScope(HDC dc, int style, int thickness, COLORREF colour)
      : pen_(CreatePen(style, thickness, colour)),
        pen_selection_(dc, pen_),
        no_brush_(dc, GetStockObject(NULL_BRUSH)) {}

 private:
  CPen pen_;
  SelectScope pen_selection_;
  SelectScope no_brush_;
};

void DrawSegment(HDC dc, CPoint from, CPoint to) {
  if (from == to) ++to.x;  // GDI leaves the last pixel out.
  const std::array<POINT, 2> ends{from, to};
  Polyline(dc, ends.data(), ends.size());
}

// Hairlines side by side, since the round ends of a wider pen would close the gaps between the dashes.
void DrawThinDash(HDC dc, const StrokeAxes& axes, Stretch dash, int thickness) {
  for (int line = 0; line < thickness; ++line) {
    const CSize shift = axes.IsSteep() ? CSize(line, 0) : CSize(0, line);
    DrawSegment(dc, axes.Place(dash.begin, 0) - shift, axes.Place(dash.end, 0) - shift);
  }
}

void FillDash(HDC dc, const StrokeAxes& axes, Stretch dash, int thickness, HBRUSH brush) {
  const int near_side = -(thickness / 2);
  const int far_side = near_side + thickness;
  const std::array<POINT, 4> corners{axes.Place(dash.begin, near_side), axes.Place(dash.end, near_side),
                                     axes.Place(dash.end, far_side), axes.Place(dash.begin, far_side)};
  if (const CRgn region{CreatePolygonRgn(corners.data(), corners.size(), WINDING)}) FillRgn(dc, region, brush);
}

}  // namespace

StrokeSpacing::StrokeSpacing(int width, int line_gap, bool doubled)
    : count(doubled ? 2 : 1), gap(std::max(line_gap, 1)), thickness(std::max(doubled ? (width - gap) / 2 : width, 1)) {}

StrokePainter::StrokePainter(DRAWCONTEXT& context, const BORDER& frame)
    : dc_(context.GetDC()),
      style_(frame.GetStyle()),
      colour_(frame.GetColour()),
      brush_(colour_),
      device_units_(context),
      clip_box_(device_units_.GetClipBox()) {}

void StrokePainter::DrawHorzStrip(const CRect& strip) const {
  // Dashes are laid out along the whole strip, however far it reaches, and only those that show are drawn.
  if ((strip & clip_box_).IsRectEmpty()) return;
  const CRect visible = (strip & clip_box_) - strip.TopLeft();
  for (const Stretch dash : LayOutDashes(style_, strip.Width(), strip.Height(), {visible.left, visible.right})) {
    const CRect ink(strip.left + dash.begin, strip.top, strip.left + dash.end, strip.bottom);
    FillRect(dc_, &ink, brush_);
  }
}

void StrokePainter::DrawVertStrip(const CRect& strip) const {
  if ((strip & clip_box_).IsRectEmpty()) return;
  const CRect visible = (strip & clip_box_) - strip.TopLeft();
  for (const Stretch dash : LayOutDashes(style_, strip.Height(), strip.Width(), {visible.top, visible.bottom})) {
    const CRect ink(strip.left, strip.top + dash.begin, strip.right, strip.top + dash.end);
    FillRect(dc_, &ink, brush_);
  }
}

void StrokePainter::DrawStroke(CPoint from, CPoint to, int thickness) const {
  if (from == to) return;
  const bool thin = thickness < kThinnestPolygon;
  if (style_ == LineStyle::Solid || (thin && !IsDashed(style_))) {
    if (!FitsGdi(from) || !FitsGdi(to)) {
      // Cut along its own slope, beyond the pen's round ends.
      const auto shown = ClipSegment(from, to, clip_box_.Inflated(thickness + kCutMargin, thickness + kCutMargin));
      if (!shown) return;
      std::tie(from, to) = *shown;
    }
    const PenScope pen(dc_, PS_SOLID, thickness, colour_);
    return DrawSegment(dc_, from, to);
  }

  // A dash that is cut short has slightly other pixels, so the cut is made a whole dash beyond what shows.
  const StrokeAxes axes(from, to);
  const int margin = 4 * thickness + kCutMargin;
  const Stretch visible = axes.Project(clip_box_.Inflated(margin, margin));
  const PenScope hairline(dc_, PS_SOLID, 1, colour_);
  for (const Stretch dash : LayOutDashes(style_, axes.GetLength(), thickness, visible)) {
    if (thin) {
      DrawThinDash(dc_, axes, dash, thickness);
    } else {
      FillDash(dc_, axes, dash, thickness, brush_);
    }
  }
}

void StrokePainter::DrawEllipse(const CRect& rect, int thickness) const {
  if (!FitsGdi(rect)) {
    // The ring between the outline and the same one drawn a pen's width further in, as far as it shows.
    const CRect box = clip_box_.Inflated(kCutMargin, kCutMargin);
    const std::vector<POINT> outer = ClipEllipse(rect, box);
    if (outer.size() < 3) return;
    const CRgn ring(CreatePolygonRgn(outer.data(), static_cast<int>(outer.size()), WINDING));
    const std::vector<POINT> inner = ClipEllipse(rect.Inflated(-thickness, -thickness), box);
    if (inner.size() >= 3) {
      CombineRgn(ring, ring, CRgn(CreatePolygonRgn(inner.data(), static_cast<int>(inner.size()), WINDING)), RGN_DIFF);
    }
    FillRgn(dc_, ring, brush_);
    return;
  }
  const PenScope pen(dc_, PS_INSIDEFRAME, thickness, colour_);
  Ellipse(dc_, rect.left, rect.top, rect.right, rect.bottom);
}

void StrokePainter::DrawRoundRect(const CRect& rect, CSize corner, int thickness) const {
  const PenScope pen(dc_, PS_INSIDEFRAME, thickness, colour_);
  // Edges that lie beyond the box take their corners with them, so they may be moved to just outside it.
  const CRect held =
      FitsGdi(rect)
          ? rect
          : HoldTo(rect, clip_box_.Inflated(corner.cx + thickness + kCutMargin, corner.cy + thickness + kCutMargin));
  RoundRect(dc_, held.left, held.top, held.right, held.bottom, corner.cx, corner.cy);
}
