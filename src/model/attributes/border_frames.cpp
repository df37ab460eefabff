// The frames of boxes, cells and ellipses.

#include <algorithm>
#include <array>
#include <span>

#include "model/attributes/border.h"
#include "model/attributes/dashes.h"
#include "model/attributes/shade.h"
#include "model/attributes/stroke_painter.h"
#include "model/drawing/draw_context.h"
#include "model/drawing/far_geometry.h"

namespace {

constexpr int kThinnestDoubleFrame = 3;  // Pixels.

// A frame's width converted along each axis.
struct FrameSpacing {
  StrokeSpacing x;
  StrokeSpacing y;
};

FrameSpacing SnapFrame(const BORDER& frame, const DRAWCONTEXT& context) {
  const CSize width = context.SnapToDevice(CSize(frame.GetDrawnWidth(), frame.GetDrawnWidth()));
  const CSize gap = context.SnapToDevice(CSize(BORDER::kDoubleLineGap, BORDER::kDoubleLineGap));
  const bool doubled = frame.GetLineCount() > 1 && std::min(width.cx, width.cy) >= kThinnestDoubleFrame;
  return {{width.cx, gap.cx, doubled}, {width.cy, gap.cy, doubled}};
}

// One closed line of a rectangular frame, in pixels.
struct Ring {
  CRect edges;   // The outer ones.
  CSize stroke;  // The width of the sides, and the height of the top and the bottom.
};

// The outer ring of a frame and, if it is double, the inner one. Every frame drawn asks for them several times, so
// they take no memory of the heap.
class Rings {
 public:
  explicit Rings(const Ring& outer) : rings_{outer} {}
  void AddInner(const Ring& inner) { rings_[count_++] = inner; }

  const Ring* begin() const { return rings_.data(); }
  const Ring* end() const { return rings_.data() + count_; }
  const Ring& front() const { return rings_.front(); }
  const Ring& back() const { return rings_[count_ - 1]; }
  operator std::span<const Ring>() const { return {begin(), end()}; }

 private:
  std::array<Ring, 2> rings_;
  size_t count_ = 1;
};

Rings ComputeFrameRects(const BORDER& frame, const DRAWCONTEXT& context, const CRect& rect, bool centred) {
  // Where pixels are not square, the sides take the width converted along y, the top and the bottom that along x.
  const auto [ends, sides] = SnapFrame(frame, context);
  const CSize stroke(sides.thickness, ends.thickness);
  CRect edges = context.SnapToFarDevice(rect);
  if (centred) {
    edges = CRect(edges.TopLeft() - CSize(sides.GetTotal() / 2, ends.GetTotal() / 2),
                  CSize(edges.Width() + sides.GetTotal(), edges.Height() + ends.GetTotal()));
  }
  Rings rings({edges, stroke});
  if (sides.count > 1) rings.AddInner({edges.Inflated(-sides.GetStep(), -ends.GetStep()), stroke});
  return rings;
}

constexpr size_t kSides = 4;
constexpr size_t kMostStrips = 2 * kSides;  // A double frame has two rings.

// The left, top, right and bottom sides, leaving out `radius` at both ends of every one.
std::array<CRect, kSides> SideStrips(const Ring& ring, CSize radius = {}) {
  const CRect& edges = ring.edges;
  const CRect straight = edges.Inflated(-radius.cx, -radius.cy);
  return {CRect(edges.left, straight.top, edges.left + ring.stroke.cx, straight.bottom),
          CRect(straight.left, edges.top, straight.right, edges.top + ring.stroke.cy),
          CRect(edges.right - ring.stroke.cx, straight.top, edges.right, straight.bottom),
          CRect(straight.left, edges.bottom - ring.stroke.cy, straight.right, edges.bottom)};
}

template <class Painter>
void DrawSides(const Painter& painter, const Ring& ring, CSize radius = {}) {
  const std::array<CRect, kSides> strips = SideStrips(ring, radius);
  for (size_t side = 0; side < kSides; ++side) {
    if (side % 2 == 0) {
      painter.DrawVertStrip(strips[side]);
    } else {
      painter.DrawHorzStrip(strips[side]);
    }
  }
}

// Paints the sides as unbroken strips of pixels on the screen, where every pixel has a place in twips. That spares the
// switch to device units and back, which takes many times longer than painting a frame. The strips go to twips in one
// call, and the brush is selected once for all of them: a strip is filled as FillRect fills, by PATCOPY.
void PaintScreenRings(const DRAWCONTEXT& context, COLORREF colour, std::span<const Ring> rings) {
  const CDC& dc = context.GetDC();
  std::array<CRect, kMostStrips> strips;
  const size_t count = std::min(rings.size() * kSides, kMostStrips);
  for (size_t index = 0; index < count; index += kSides) {
    std::ranges::copy(SideStrips(rings[index / kSides]), strips.begin() + index);
  }
  std::array<CRect, kMostStrips> logical = strips;
  dc.DPtoLP(std::span(logical).first(count));
  // Strips that reach beyond what GDI takes are cut to just outside what shows.
  if (!std::ranges::all_of(std::span(logical).first(count), [](const CRect& strip) { return FitsGdi(strip); })) {
    const CRect shown = context.GetDeviceClipBox().Inflated(kCutMargin, kCutMargin);
    for (CRect& strip : std::span(strips).first(count)) strip = HoldTo(strip, shown);
    logical = strips;
    dc.DPtoLP(std::span(logical).first(count));
  }
  const SolidBrush brush(colour);
  const SelectScope selection(dc, brush);
  for (size_t index = 0; index < count; ++index) {
    const CRect& strip = logical[index];
    if (!strips[index].IsRectEmpty()) PatBlt(dc, strip.left, strip.top, strip.Width(), strip.Height(), PATCOPY);
  }
}

// All of a ring's rectangle but its four corners. Bars that reach beyond GDI's coordinates are cut to `shown`.
CRgn MakeCross(const CRect& edges, CSize radius, const CRect& shown) {
  CRgn cross(CreateRectRgn(0, 0, 0, 0));
  for (CRect bar : {edges.Inflated(-radius.cx, 0), edges.Inflated(0, -radius.cy)}) {
    if (bar.IsRectEmpty()) continue;
    if (!FitsGdi(bar)) bar = HoldTo(bar, shown);
    CombineRgn(cross, cross, CRgn(CreateRectRgnIndirect(&bar)), RGN_OR);
  }
  return cross;
}

// The corners stay solid. False if they cannot be drawn on their own.
bool DrawDashedRoundRing(const DRAWCONTEXT& context, const StrokePainter& painter, const Ring& ring, CSize corner) {
  const CSize radius(corner.cx / 2, corner.cy / 2);
  const CRect shown = context.GetDeviceClipBox().Inflated(kCutMargin, kCutMargin);
  if (const ClipScope corners_only{context, MakeCross(ring.edges, radius, shown), RGN_DIFF}) {
    painter.DrawRoundRect(ring.edges, corner, ring.stroke.cx);
  } else {
    return false;
  }
  DrawSides(painter, ring, radius);
  return true;
}

void DrawEllipseFrame(const BORDER& frame, DRAWCONTEXT& context, const CRect& rect) {
  const auto [x, y] = SnapFrame(frame, context);
  const CRect outer = context.SnapToFarDevice(rect).Inflated(x.GetTotal() / 2, y.GetTotal() / 2);
  const StrokePainter painter(context, frame);
  painter.DrawEllipse(outer, x.thickness);
  if (x.count > 1) painter.DrawEllipse(outer.Inflated(-x.GetStep(), -y.GetStep()), x.thickness);
}

}  // namespace

CRect BORDER::GetOuterDeviceRect(const DRAWCONTEXT& context, const CRect& rect) const {
  return HasFrame() ? ComputeFrameRects(*this, context, rect, true).front().edges : context.SnapToDevice(rect);
}

CRect BORDER::GetLineRect(const DRAWCONTEXT& context, const CRect& rect) const {
  return HasFrame() ? context.SnappedToPage(GetOuterDeviceRect(context, rect)) : rect;
}

CRect BORDER::GetInnerRect(const DRAWCONTEXT& context, const CRect& rect) const {
  if (!HasFrame()) return rect;
  const Ring ring = ComputeFrameRects(*this, context, rect, true).back();
  CRect inner = ring.edges.Inflated(-ring.stroke.cx, -ring.stroke.cy);
  inner.right = std::max(inner.right, inner.left);
  inner.bottom = std::max(inner.bottom, inner.top);
  return context.SnappedToPage(inner);
}

bool BORDER::IsLeftToRules(const DRAWCONTEXT& context, Force force) const {
  return context.rule_printing && force == Force::No && IsSolid();
}

void BORDER::Draw(DRAWCONTEXT& context, const CRect& rect, Figure figure, Force force) const {
  if (!HasFrame() || !context.IsVisible(GetLineRect(context, rect))) return;
  if (figure == Figure::Ellipse) return DrawEllipseFrame(*this, context, rect);
  if (IsLeftToRules(context, force)) return;

  const Rings rings = ComputeFrameRects(*this, context, rect, figure == Figure::Box);
  if (context.output_kind == OutputKind::Screen && !IsDashed(style_)) return PaintScreenRings(context, colour_, rings);
  const StrokePainter painter(context, *this);
  for (const Ring& ring : rings) DrawSides(painter, ring);
}

void BORDER::DrawRoundFrame(DRAWCONTEXT& context, const CRect& rect, Force force) const {
  if (!HasRoundCorners()) return Draw(context, rect, Figure::Box, force);
  if (!HasFrame() || IsLeftToRules(context, force)) return;

  const CSize outer_corner = context.SnapToDevice(CSize(2 * rounding_, 2 * rounding_));
  const Rings rings = ComputeFrameRects(*this, context, rect, true);
  const StrokePainter painter(context, *this);
  for (const Ring& ring : rings) {
    const CPoint inset = ring.edges.TopLeft() - rings.front().edges.TopLeft();
    const CSize corner(std::max(outer_corner.cx - 2 * inset.x, 0L), std::max(outer_corner.cy - 2 * inset.y, 0L));
    if (IsDashed(style_) && DrawDashedRoundRing(context, painter, ring, corner)) continue;
    painter.DrawRoundRect(ring.edges, corner, ring.stroke.cx);
  }
}

void BORDER::DrawRect(DRAWCONTEXT& context, const SHADE* shade, const CRect& rect,
                      const std::optional<CRect>& line_rect, Force force) const {
  const CRect area = line_rect ? *line_rect : GetLineRect(context, rect);
  if (!context.IsVisible(area)) return;
  if (shade) FillFrameArea(context, *shade, area, force);
  DrawRoundFrame(context, rect, force);
}

void BORDER::FillFrameArea(DRAWCONTEXT& context, const SHADE& shade, const CRect& line_rect, Force force) const {
  if (HasRoundCorners()) {
    shade.FillRoundRect(context, line_rect, rounding_, force);
  } else {
    shade.FillRect(context, line_rect, Figure::Box, force);
  }
}

void BORDER::DrawSimpleRoundRect(DRAWCONTEXT& context, const CRect& rect, const BASICSHADE* shade) const {
  const HDC dc = context.GetDC();
  const CPen pen(CreatePen(HasFrame() ? PS_SOLID : PS_NULL, GetDrawnWidth(), colour_));
  const SelectScope pen_selection(dc, pen);
  const ShadeBrushScope fill(dc, shade);
  const CRect logical = context.PageToLogical(rect);
  RoundRect(dc, logical.left, logical.top, logical.right, logical.bottom, 2 * rounding_, 2 * rounding_);
}
