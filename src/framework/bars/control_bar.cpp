#include "framework/bars/control_bar.h"

#include "framework/documents/frame_window.h"
#include "framework/gdi/device_context.h"

bool CControlBar::CreateBar(HWND parent, DWORD window_style, DWORD bar_style, UINT id) {
  bar_style_ = bar_style;
  const char* class_name = RegisterNamedWndClass("AfxControlBar42s", CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW),
                                                 reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  return Create(class_name, nullptr, window_style | WS_CLIPSIBLINGS, {}, parent, id);
}

CSize CControlBar::CalcFixedLayout(bool stretch, bool horizontal) {
  return {stretch && horizontal ? kAnyLength : 0, stretch && !horizontal ? kAnyLength : 0};
}

CRect CControlBar::TakeRoom(CRect& room) {
  const CSize wanted = CalcFixedLayout(true, IsHorizontal());
  const int width = std::clamp<int>(room.Width(), 0, wanted.cx);
  const int height = std::clamp<int>(room.Height(), 0, wanted.cy);
  CRect place(room.TopLeft(), CSize(width, height));
  if (bar_style_ & CBRS_ALIGN_TOP) {
    room.top += height;
  } else if (bar_style_ & CBRS_ALIGN_BOTTOM) {
    room.bottom -= height;
    place.OffsetRect(0, room.Height());
  } else if (bar_style_ & CBRS_ALIGN_LEFT) {
    room.left += width;
  } else {
    room.right -= width;
    place.OffsetRect(room.Width(), 0);
  }
  return place;
}

void CControlBar::OnPaint() {
  CPaintDC dc(hwnd());
  DoPaint(dc);
}

void CControlBar::DoPaint(CDC& dc) {
  CRect rect = GetClientRect();
  DrawBorders(dc, rect);
}

void CControlBar::DrawBorders(CDC& dc, CRect& rect) const {
  UINT sides = 0;
  if (bar_style_ & CBRS_BORDER_LEFT) sides |= BF_LEFT;
  if (bar_style_ & CBRS_BORDER_TOP) sides |= BF_TOP;
  if (bar_style_ & CBRS_BORDER_RIGHT) sides |= BF_RIGHT;
  if (bar_style_ & CBRS_BORDER_BOTTOM) sides |= BF_BOTTOM;
  if (sides) DrawEdge(dc, &rect, EDGE_ETCHED, sides | BF_ADJUST);
}

LRESULT CControlBar::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
  const Watched<CControlBar> self(this);
  const LRESULT result = CWnd::WindowProc(message, wparam, lparam);
  const bool for_owner = message == WM_COMMAND && !result && self && hwnd();
  return for_owner ? ::SendMessage(GetOwner(), message, wparam, lparam) : result;
}

int CControlBar::OnMouseActivate(HWND top_level, UINT hit, UINT message) {
  return IsFloating() ? MA_NOACTIVATE : CWnd::OnMouseActivate(top_level, hit, message);
}

void CControlBar::OnIdleUpdateCmdUI() {
  auto* target = dynamic_cast<CFrameWnd*>(FromHandle(GetOwner()));
  if (!target) target = GetDockingFrame();
  if (target && IsVisible()) OnUpdateCmdUI(*target, true);
}
