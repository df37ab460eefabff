#include "framework/bars/control_bar.h"

#include <utility>

#include "framework/bars/bar_dragging.h"
#include "framework/bars/floating_bar_window.h"
#include "framework/bars/tool_tip.h"
#include "framework/base/text.h"
#include "framework/documents/frame_window.h"
#include "framework/gdi/device_context.h"
#include "framework/windows/system_cursor.h"
#include "resources/framework_ids.h"

CControlBar::CControlBar() = default;

CControlBar::~CControlBar() {
  if (floating_window_) DestroyWindow();  // Before the window around it goes.
}

bool CControlBar::CreateBar(HWND parent, DWORD window_style, DWORD bar_style, UINT id) {
  bar_style_ = bar_style;
  const char* class_name = RegisterNamedWndClass("AfxControlBar42s", CS_DBLCLKS, SystemCursor(IDC_ARROW),
                                                 reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  return Create(class_name, nullptr, window_style | WS_CLIPSIBLINGS, {}, parent, id);
}

void CControlBar::SetBarStyle(DWORD style) {
  if (std::exchange(bar_style_, style) != style) OnBarStyleChange();
}

bool CControlBar::IsFloating() const { return floating_window_ && GetParent() == floating_window_.get(); }

CFrameWnd* CControlBar::GetDockingFrame() const { return dock_site_ ? dock_site_.get() : GetParentFrame(); }

CSize CControlBar::CalcFixedLayout(bool stretch, bool horizontal) {
  return {stretch && horizontal ? kAnyLength : 0, stretch && !horizontal ? kAnyLength : 0};
}

CRect CControlBar::TakeRoom(CRect& room) { return TakeRoomOfSize(room, CalcFixedLayout(true, IsHorizontal())); }

CRect CControlBar::TakeRoomOfSize(CRect& room, CSize wanted) const {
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

CRect CControlBar::InsideBorders(CRect rect) const {
  if (bar_style_ & CBRS_BORDER_LEFT) rect.left += kBorderWidth;
  if (bar_style_ & CBRS_BORDER_TOP) rect.top += kBorderWidth;
  if (bar_style_ & CBRS_BORDER_RIGHT) rect.right -= kBorderWidth;
  if (bar_style_ & CBRS_BORDER_BOTTOM) rect.bottom -= kBorderWidth;
  return rect;
}

bool CControlBar::PreTranslateMessage(MSG& message) {
  if (message.message < WM_MOUSEFIRST || message.message > WM_MBUTTONDBLCLK) return false;
  CPoint point = CPoint::FromParam(message.lParam);
  MapWindowPoints(message.hwnd, hwnd(), &point, 1);
  PointAt(OnToolHitTest(point));

  if (pointed_tool_ && (bar_style_ & CBRS_TOOLTIPS)) {
    if (!tool_tip_) tool_tip_ = std::make_unique<CToolTip>();
    // The mouse may be over a control that lies on the bar.
    CPoint origin;
    MapWindowPoints(hwnd(), message.hwnd, &origin, 1);
    tool_tip_->Relay(message, pointed_tool_->rect + origin, ExtractSubString(LoadText(pointed_tool_->id), 1));
  }
  return false;
}

void CControlBar::PointAt(std::optional<Tool> tool) {
  if (tool && tool->id == 0) tool.reset();
  if (std::exchange(pointed_tool_, tool) == tool) return;
  if (tool_tip_) tool_tip_->Withdraw();
  if (bar_style_ & CBRS_FLYBY) ::SendMessage(GetOwner(), WM_SETMESSAGESTRING, tool ? tool->id : IDS_IDLE_MESSAGE, 0);
}

bool CControlBar::CanBeDraggedAt(CPoint point) const { return dock_site_ && dock_sides_ && !OnToolHitTest(point); }

void CControlBar::OnLButtonDown(UINT keys, CPoint point) {
  if (CanBeDraggedAt(point)) return DragControlBar(*this, ClientToScreen(point));
  CWnd::OnLButtonDown(keys, point);
}

void CControlBar::OnLButtonDblClk(UINT keys, CPoint point) {
  if (CanBeDraggedAt(point)) return ToggleDocking(*this);
  CWnd::OnLButtonDblClk(keys, point);
}

LRESULT CControlBar::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_DESTROY) tool_tip_.reset();
  const Watched<CControlBar> self(this);
  const LRESULT result = CWnd::WindowProc(message, wparam, lparam);
  const bool for_owner = message == WM_COMMAND && !result && self && hwnd();
  return for_owner ? ::SendMessage(GetOwner(), message, wparam, lparam) : result;
}

int CControlBar::OnMouseActivate(HWND top_level, UINT hit, UINT message) {
  return IsFloating() ? MA_NOACTIVATE : CWnd::OnMouseActivate(top_level, hit, message);
}

void CControlBar::OnIdleUpdateCmdUI() {
  // No message says that the mouse has left.
  if (CPoint cursor; pointed_tool_ && GetCursorPos(&cursor) && !GetWindowRect().PtInRect(cursor)) PointAt(std::nullopt);

  auto* target = dynamic_cast<CFrameWnd*>(FromHandle(GetOwner()));
  if (!target) target = GetDockingFrame();
  if (target && IsVisible()) OnUpdateCmdUI(*target, true);
}
