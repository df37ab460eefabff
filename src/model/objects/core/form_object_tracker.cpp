// The outline that marks a selected object, and the handles around it.

#include "framework/windows/system_cursor.h"
#include "model/drawing/draw_context.h"
#include "model/objects/core/form_object.h"

namespace {

// A side has a handle in its middle when that leaves some room between it and those at the corners.
bool HasRoomForMiddleHandle(int side) {
  constexpr int kLeastRoom = 4;
  // The side must exceed three handles by more than 4. With handles of 6, a side of 22 gets no
  // middle handle and one of 23 does.
  return side - 3 * kHandleSize > kLeastRoom;
}

}  // namespace

bool FORMOBJ::IsDrawnIn(const DRAWCONTEXT& context) const { return !context.print_filter; }

void FORMOBJ::DrawTracker(DRAWCONTEXT& context) const {
  CDC& dc = context.GetDC();
  // The outline belongs to the active view on screen; it is drawn for a selected object or while
  // tracker_shown_ is set.
  if (dc.IsPrinting() || !context.view_active || !(tracker_shown_ || GetSelected())) return;

  // One device pixel, converted to logical units, puts the outline just outside the object at any
  // zoom.
  const CSize pixel = context.DeviceToLogicalExtent({1, 1});
  const CRect outline = GetTrueRect(context).Normalized().Inflated(pixel.cx, pixel.cy);

  const CPen dotted(CreatePen(PS_DOT, 0, RGB(0, 0, 0)));
  const SelectScope pen(dc, dotted);
  // The null brush keeps Polygon and Rectangle from painting over the object.
  const SelectScope brush(dc, GetStockObject(NULL_BRUSH));
  const SettingScope<int, ::SetROP2> mode(dc, R2_COPYPEN);
  if (angle_) {
    // The corners are turned in page coordinates, where rotation_ is defined, and converted one by
    // one afterwards.
    auto corners = rotation_.ApplyToCorners(outline);
    for (CPoint& corner : corners) corner = context.PageToLogical(corner);
    Polygon(dc, corners.data(), corners.size());
  } else {
    const CRect logical = context.PageToLogical(outline);
    Rectangle(dc, logical.left, logical.top, logical.right, logical.bottom);
  }
}

HandleMask FORMOBJ::GetHandleMask() const {
  HandleMask mask = kCornerHandles;
  // The width decides on the handles in the middle of the top and bottom sides, the height on
  // those at left and right.
  if (HasRoomForMiddleHandle(rect_.Width())) mask |= kTopAndBottomHandles;
  if (HasRoomForMiddleHandle(rect_.Height())) mask |= kLeftAndRightHandles;
  return mask;
}

CRect FORMOBJ::GetHandleRect(const DRAWCONTEXT& context, TrackerHit handle) const {
  return PlaceHandle(GetTrueRect(context), handle);
}

TrackerHit FORMOBJ::HitTestHandles(const DRAWCONTEXT& context, CPoint point) const {
  const HandleMask mask = GetHandleMask();
  const CRect tracked = GetTrueRect(context);
  // Turning the point back lets it be compared with upright handle rectangles, so the handles
  // needn't be turned.
  const CPoint upright = rotation_.Invert(point);
  // Handles are tried before the body, and where two overlap the earlier one in kHandles wins.
  for (const TrackerHit handle : kHandles) {
    if ((mask & MaskOf(handle)) && PlaceHandle(tracked, handle).PtInRect(upright)) return handle;
  }
  // The body gets the original point, as HitTest deals with the angle itself.
  return HitTestBody(context, point) ? TrackerHit::Middle : TrackerHit::Nothing;
}

bool FORMOBJ::HitTestBody(const DRAWCONTEXT& context, CPoint point) const {
  // HitTest expects device pixels, so the point goes from page to logical to device coordinates.
  return HitTest(context, context.GetDC().LPtoDP(context.PageToLogical(point)));
}

TrackerHit FORMOBJ::HitTestTracker(const DRAWCONTEXT& context, CPoint point) const {
  return HitTestHandles(context, point);
}

void FORMOBJ::SetCursorForHandle(TrackerHit handle) const {
  // The arrows would point the wrong way on a turned object.
  ::SetCursor(angle_ ? SystemCursor(IDC_CROSS) : LoadTrackerCursor(handle));
}

void FORMOBJ::SetHandleCursor(TrackerHit handle) { ::SetCursor(LoadTrackerCursor(handle)); }
