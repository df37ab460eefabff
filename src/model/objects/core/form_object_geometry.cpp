// The rectangles that an object reports, and its hit test.

#include <algorithm>
#include <vector>

#include "model/drawing/draw_context.h"
#include "model/drawing/far_geometry.h"
#include "model/objects/core/form_object.h"
#include "model/objects/core/outline.h"

namespace {

constexpr int kMaxObjectSize = 32400;  // 22.5 inches.
// Keeps each edge within 4194304 either way, so a width is at most 8388608 and adding margins or
// frame widths to an edge stays far from the limits of a LONG.
constexpr LONG kMaxCoordinate = 1 << 22;
constexpr int kTextMargin = 30;
constexpr int kThinFrameWidth = 60;
constexpr int kRegionMarginPixels = 4;

}  // namespace

// Edges are put in order before they are clamped. The closing SetAngle call is needed although the
// angle is unchanged: rotation_ is built from rect_ and would otherwise still describe the old
// rectangle.
void FORMOBJ::SetRect(const CRect& rect) {
  rect_ = rect.Normalized();
  for (LONG* edge : {&rect_.left, &rect_.top, &rect_.right, &rect_.bottom}) {
    *edge = std::clamp(*edge, -kMaxCoordinate, kMaxCoordinate);
  }
  SetAngle(angle_);
}

// The angle is stored unsigned but handed on as signed, so 64636 turns the object by -900.
void FORMOBJ::SetAngle(uint16_t angle) {
  angle_ = angle;
  rotation_.Set(rect_, static_cast<int16_t>(angle));
}

CRect FORMOBJ::GetLineRect(const DRAWCONTEXT& context) const {
  const auto frame = GetBorder();
  return frame ? frame->GetLineRect(context, rect_) : rect_;
}

CRect FORMOBJ::GetExtentRect(const DRAWCONTEXT& context) const {
  const auto frame = GetBorder();
  return frame ? frame->GetInnerRect(context, rect_) : rect_;
}

CRect FORMOBJ::GetContentRect(const DRAWCONTEXT& context) const {
  const auto frame = GetBorder();
  if (!frame) return GetExtentRect(context).Inflated(-kTextMargin, 0);

  // The frame's width decides which sides move. At 40, top and bottom come in by 20 while left and
  // right stay at the bounds. At 100, top and bottom come in by 50, and left and right are taken
  // from the frame's inner rectangle. A width of exactly 60 still counts as thin.
  CRect content = GetBounds().Inflated(0, -(frame->GetDrawnWidth() / 2));
  if (frame->GetDrawnWidth() > kThinFrameWidth) {
    const CRect inside = GetExtentRect(context);
    content.left = inside.left;
    content.right = inside.right;
  }
  return content.Inflated(-kTextMargin, 0);
}

CRect FORMOBJ::GetRotatedBounds() const { return angle_ ? RotateRectBy(GetBounds(), rotation_) : GetBounds(); }

CRect FORMOBJ::GetRotatedExtent(const DRAWCONTEXT& context) const {
  const CRect extent = GetLineRect(context);
  return angle_ ? RotateRectBy(extent, rotation_) : extent;
}

// Uses the rotation that the last GetRegion call stored, which is in device coordinates, not the
// object's own rotation_. Call GetRegion first.
CRect FORMOBJ::RotateRect(const CRect& rect) const { return angle_ ? RotateRectBy(rect, region_rotation_) : rect; }

CRect FORMOBJ::RotateRectBy(const CRect& rect, const ROTATION& rotation) {
  const auto corners = rotation.ApplyToCorners(rect);
  // Starting from a corner instead of a zero rectangle keeps the origin out of the result.
  CRect bounds(corners.front(), CSize());
  for (const CPoint corner : corners) bounds = Enclose(bounds, CRect(corner, CSize()));
  return bounds;
}

CSize FORMOBJ::GetMaxSize(DRAWCONTEXT&) const { return {kMaxObjectSize, kMaxObjectSize}; }

bool FORMOBJ::IsInsideRect(const CRect& rect) const {
  const CRect outer = rect.Normalized();
  // Enclosing leaves the outer rectangle unchanged exactly when the bounds lie within it, and
  // shared edges are allowed.
  return Enclose(outer, GetRotatedBounds()) == outer;
}

CRect FORMOBJ::IncludeHandles(const CRect& rect, bool with_handles) const {
  const int reach = with_handles && state_ == SelectionState::Selected ? GetHandleSize() + 1 : 0;
  return rect.Inflated(reach, reach);
}

CRect FORMOBJ::GetCoveredRect(const DRAWCONTEXT& context, bool with_handles) const {
  const CRect outline = GetLineRect(context);
  const CSize shift = GetShadow().value_or(SHADOW()).GetOffset();
  // The handles widen the outline alone; the shadow is the plain outline moved by its offset.
  return AddToOutline(IncludeHandles(outline, with_handles), outline + CPoint(shift.cx, shift.cy));
}

CRect FORMOBJ::GetInvalidRect(const DRAWCONTEXT& context, bool with_handles) const {
  return context.PageToDevice(GetCoveredRect(context, with_handles));
}

CRgn FORMOBJ::GetRegion(const DRAWCONTEXT& context, bool with_handles, std::array<CPoint, 4>* corners) const {
  // An object that reaches beyond GDI's coordinates is turned about its own centre, and then cut to them.
  const CRect covered = GetCoveredRect(context, with_handles);
  const bool reaches_far = !FitsGdi(context.PageToFarLogical(covered));
  const CRect upright = (reaches_far ? context.PageToFarDevice(covered) : GetInvalidRect(context, with_handles))
                            .Inflated(kRegionMarginPixels, kRegionMarginPixels);
  // Stored in a member even though the method is const, because RotateRect depends on it
  // afterwards.
  region_rotation_.Set(upright, static_cast<int16_t>(angle_));
  const auto turned = region_rotation_.ApplyToCorners(upright);
  // The caller gets the turned corners before any cutting, so they may lie beyond GDI's range.
  if (corners) *corners = turned;
  if (reaches_far) {
    const std::array<POINT, 4> outline{turned[0], turned[1], turned[2], turned[3]};
    const std::vector<POINT> shown = ClipPolygon(outline, kGdiReach);
    // Fewer than three points make no polygon, so the caller gets an empty region.
    if (shown.size() < 3) return CRgn(CreateRectRgn(0, 0, 0, 0));
    return CRgn(CreatePolygonRgn(shown.data(), static_cast<int>(shown.size()), WINDING));
  }
  return CRgn(CreatePolygonRgn(turned.data(), turned.size(), WINDING));
}

bool FORMOBJ::HitTest(const DRAWCONTEXT& context, CPoint device_point) const {
  // A turned object is tested by its region, so its shadow and the margin of 4 pixels count as
  // hits. An upright one is tested by its line rectangle alone.
  if (angle_) return PtInRegion(GetRegion(context, false), device_point.x, device_point.y);
  return IsOnOrInside(context.PageToDevice(GetLineRect(context)), device_point);
}
