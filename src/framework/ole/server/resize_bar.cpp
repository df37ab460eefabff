#include "framework/ole/server/resize_bar.h"

#include "framework/base/scope.h"
#include "framework/gdi/device_context.h"
#include "framework/ole/server/ole_in_place_frame.h"
#include "framework/windows/system_cursor.h"
#include "resources/framework_ids.h"

namespace {

constexpr CSize kHandles[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
constexpr int kLeastSize = 2 * COleResizeBar::kThickness;

const char* CursorOf(CSize grip) {
  if (grip.cx == 0) return grip.cy == 0 ? IDC_SIZEALL : IDC_SIZENS;
  if (grip.cy == 0) return IDC_SIZEWE;
  return grip.cx == grip.cy ? IDC_SIZENWSE : IDC_SIZENESW;
}

CRect Dragged(CRect rect, CSize grip, CPoint distance) {
  if (grip == CSize()) return rect + distance;
  if (grip.cx < 0) rect.left = std::min(rect.left + distance.x, rect.right - kLeastSize);
  if (grip.cx > 0) rect.right = std::max(rect.right + distance.x, rect.left + kLeastSize);
  if (grip.cy < 0) rect.top = std::min(rect.top + distance.y, rect.bottom - kLeastSize);
  if (grip.cy > 0) rect.bottom = std::max(rect.bottom + distance.y, rect.top + kLeastSize);
  return rect;
}

}  // namespace

bool COleResizeBar::Create(COleIPFrameWnd& frame) {
  frame_ = &frame;
  return CWnd::Create(AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW), nullptr, WS_VISIBLE | WS_CLIPSIBLINGS, {},
                      frame.hwnd(), AFX_IDW_RESIZE_BAR);
}

CRect COleResizeBar::GetHandleRect(Grip grip) const {
  const CRect client = GetClientRect();
  const CPoint corner((grip.cx + 1) * (client.right - kThickness) / 2,
                      (grip.cy + 1) * (client.bottom - kThickness) / 2);
  return {corner, CSize(kThickness, kThickness)};
}

COleResizeBar::Grip COleResizeBar::GripAt(CPoint point) const {
  for (const Grip grip : kHandles) {
    if (GetHandleRect(grip).PtInRect(point)) return grip;
  }
  return {};
}

void COleResizeBar::OnPaint() {
  CPaintDC dc(hwnd());
  const CRect client = GetClientRect();
  const CRect inside = client.Inflated(-kThickness, -kThickness);
  ExcludeClipRect(dc, inside.left, inside.top, inside.right, inside.bottom);
  const COLORREF ink = GetSysColor(COLOR_WINDOWTEXT);
  SetBkColor(dc, GetSysColor(COLOR_WINDOW));
  FillRect(dc, &client, CBrush(CreateHatchBrush(HS_BDIAGONAL, ink)));
  for (const Grip grip : kHandles) dc.FillSolidRect(GetHandleRect(grip), ink);
}

bool COleResizeBar::OnSetCursor(HWND, UINT, UINT) {
  SetCursor(SystemCursor(CursorOf(GripAt(ScreenToClient(CPoint::FromParam(GetMessagePos()))))));
  return true;
}

void COleResizeBar::OnLButtonDown(UINT, CPoint point) {
  SetCapture(hwnd());
  drag_ = {GripAt(point), point, frame_->position()};
  InvertOutline();
}

void COleResizeBar::OnMouseMove(UINT, CPoint point) {
  if (!drag_) return;
  InvertOutline();
  drag_->position = Dragged(frame_->position(), drag_->grip, point - drag_->start);
  InvertOutline();
}

void COleResizeBar::OnLButtonUp(UINT keys, CPoint point) {
  if (!drag_) return;
  OnMouseMove(keys, point);
  const CRect position = drag_->position;
  ReleaseCapture();
  if (position != frame_->position()) frame_->RequestPosition(position);
}

void COleResizeBar::OnCaptureChanged(HWND) {
  if (drag_) InvertOutline();
  drag_.reset();
}

void COleResizeBar::InvertOutline() const {
  const HWND container = ::GetParent(frame_->hwnd());
  const HDC dc = GetDCEx(container, nullptr, DCX_CACHE);  // Not clipped by the frame.
  const ScopeExit release([&] { ReleaseDC(container, dc); });
  DrawFocusRect(dc, &drag_->position);
}
