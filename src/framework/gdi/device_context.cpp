/*
 * Carries out the operations of a context that may draw on one device and measure by another.
 * Mapping changes go to both, so that drawing and measuring agree; conversions and capabilities
 * use the measuring device, while escapes, clipping and fills use the output.
 */
#include "framework/gdi/device_context.h"

int CDC::GetDeviceCaps(int index) const { return ::GetDeviceCaps(attribute_, index); }

int CDC::Escape(int escape, int input_size, const void* input, void* output) {
  return ::Escape(output_, escape, input_size, static_cast<const char*>(input), output);
}

template <class Value, class Setter>
Value CDC::SetOnBoth(Setter set, int x, int y) {
  Value previous;
  // With a single device the setter must run only once: a second call would report the value just
  // set as the previous one.
  if (output_ != attribute_) set(output_, x, y, nullptr);
  set(attribute_, x, y, &previous);
  return previous;
}

int CDC::SetMapMode(int mode) {
  if (output_ != attribute_) ::SetMapMode(output_, mode);
  return ::SetMapMode(attribute_, mode);
}

CPoint CDC::SetWindowOrg(CPoint origin) { return SetOnBoth<CPoint>(SetWindowOrgEx, origin.x, origin.y); }

CSize CDC::SetWindowExt(CSize extent) { return SetOnBoth<CSize>(SetWindowExtEx, extent.cx, extent.cy); }

CPoint CDC::SetViewportOrg(CPoint origin) { return SetOnBoth<CPoint>(SetViewportOrgEx, origin.x, origin.y); }

CSize CDC::SetViewportExt(CSize extent) { return SetOnBoth<CSize>(SetViewportExtEx, extent.cx, extent.cy); }

CPoint CDC::LPtoDP(CPoint point) const {
  ::LPtoDP(attribute_, &point, 1);
  return point;
}

CPoint CDC::DPtoLP(CPoint point) const {
  ::DPtoLP(attribute_, &point, 1);
  return point;
}

CRect CDC::LPtoDP(const CRect& rect) const {
  // The rectangle is converted as two points, its corners, and is not normalized: if the mapping's
  // y axis points up, top and bottom can come out swapped in order.
  CRect corners = rect;
  ::LPtoDP(attribute_, reinterpret_cast<POINT*>(&corners), 2);
  return corners;
}

CRect CDC::DPtoLP(const CRect& rect) const {
  CRect corners = rect;
  ::DPtoLP(attribute_, reinterpret_cast<POINT*>(&corners), 2);
  return corners;
}

void CDC::DPtoLP(std::span<CRect> rects) const {
  ::DPtoLP(attribute_, reinterpret_cast<POINT*>(rects.data()), static_cast<int>(2 * rects.size()));
}

CRect CDC::GetClipBox() const {
  CRect box;
  ::GetClipBox(output_, &box);
  return box;
}

void CDC::FillSolidRect(const CRect& rect, COLORREF colour) {
  // Opaque text output without any text fills the rectangle with the background colour, so no
  // brush has to be made.
  const BkColorScope background(output_, colour);
  ExtTextOut(output_, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
}

// The bottom and right edges own the shared corners. For {0, 0, 10, 8} the top line covers x 0 to
// 8 and the left line y 0 to 6, while the right and bottom lines run their full length.
void CDC::Draw3dRect(const CRect& rect, COLORREF top_left, COLORREF bottom_right) {
  FillSolidRect({rect.left, rect.top, rect.right - 1, rect.top + 1}, top_left);
  FillSolidRect({rect.left, rect.top, rect.left + 1, rect.bottom - 1}, top_left);
  FillSolidRect({rect.right - 1, rect.top, rect.right, rect.bottom}, bottom_right);
  FillSolidRect({rect.left, rect.bottom - 1, rect.right, rect.bottom}, bottom_right);
}

// The objects replaced here are not handed back, so a caller that needs them again must save them
// first.
void SelectDefaultState(HDC dc) {
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  SelectObject(dc, GetStockObject(BLACK_PEN));
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkColor(dc, RGB(255, 255, 255));
  SetBkMode(dc, OPAQUE);
  SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
  SetROP2(dc, R2_COPYPEN);
  SetStretchBltMode(dc, BLACKONWHITE);
}
