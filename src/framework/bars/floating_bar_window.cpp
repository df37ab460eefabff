/*
 * Hosts one floating bar in a captioned popup whose size follows the bar's own layout. FitBar
 * sizes the window and then lays the bar over its client area, while UpdateVisibility decides from
 * the bar and its docking frame whether the window shows. Caption presses and double-clicks become
 * dragging and docking of the bar, and closing is passed to the docking frame.
 */
#include "framework/bars/floating_bar_window.h"

#include "framework/bars/bar_dragging.h"
#include "framework/bars/control_bar.h"
#include "framework/documents/frame_window.h"
#include "framework/windows/later_functions.h"

namespace {

constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_CLIPCHILDREN;
constexpr DWORD kExtendedStyle = WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE;

}  // namespace

bool CFloatingBarWnd::Create(CFrameWnd& frame) {
  // A frame inside another program's window has no menu that would bring a closed bar back.
  const DWORD close_box = frame.GetStyle() & WS_CHILD ? 0 : WS_SYSMENU;
  return CreateEx(kExtendedStyle, nullptr, bar_.GetWindowText().c_str(), kStyle | close_box, {},
                  GetRootWindow(frame.hwnd()));
}

CSize CFloatingBarWnd::SizeAround(CControlBar& bar, bool horizontal) {
  // The layout size serves as a client area at the origin. Adding caption and edges pushes left
  // and top below zero, so only the size of the result means anything.
  CRect rect(CPoint(), bar.CalcFixedLayout(false, horizontal));
  AdjustWindowRectEx(&rect, kStyle, FALSE, kExtendedStyle);
  return rect.Size();
}

void CFloatingBarWnd::FitBar(CPoint screen_position) {
  const CRect place(screen_position, SizeAround(bar_, bar_.IsHorizontal()));
  if (place != GetWindowRect()) MoveWindow(place);
  // Comes after the window's move, because the client area depends on its new size.
  bar_.MoveWindow(GetClientRect());
}

void CFloatingBarWnd::UpdateVisibility() {
  const CFrameWnd* frame = bar_.GetDockingFrame();
  const bool show = bar_.IsFloating() && bar_.IsVisible() && frame && frame->ShowsBars();
  if (show != IsWindowVisible()) ShowWindow(show ? SW_SHOWNA : SW_HIDE);
}

LRESULT CFloatingBarWnd::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_MOUSEACTIVATE) return MA_NOACTIVATE;
  // Caption clicks handled here do not reach the base class, so the system starts no move loop of
  // its own.
  if (message == WM_NCLBUTTONDOWN && wparam == HTCAPTION) {
    DragControlBar(bar_, CPoint::FromParam(lparam));
  } else if (message == WM_NCLBUTTONDBLCLK && wparam == HTCAPTION) {
    ToggleDocking(bar_);
  } else {
    return CWnd::WindowProc(message, wparam, lparam);
  }
  return 0;
}

void CFloatingBarWnd::OnClose() {
  if (CFrameWnd* frame = bar_.GetDockingFrame()) frame->ShowControlBar(bar_, false);
}
