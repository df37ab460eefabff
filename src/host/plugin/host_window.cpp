#include "host/plugin/host_window.h"

#include "framework/documents/frame_window.h"

namespace {

constexpr UINT_PTR kIdleTimer = 1;
constexpr UINT kIdlePeriodMs = 500;

}  // namespace

bool FPlugInHostWnd::Attach(HWND browser_window) {
  if (!SubclassWindow(browser_window)) return false;
  SetTimer(hwnd(), kIdleTimer, kIdlePeriodMs, nullptr);
  return true;
}

void FPlugInHostWnd::Detach() {
  if (hwnd()) KillTimer(hwnd(), kIdleTimer);
  UnsubclassWindow();
}

void FPlugInHostWnd::Repaint() {
  Invalidate();
  UpdateWindow();
}

void FPlugInHostWnd::FitFrames() {
  if (!hwnd()) return;
  for (HWND child = GetTopWindow(hwnd()); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (auto* frame = dynamic_cast<CFrameWnd*>(FromHandle(child))) frame->MoveWindow(GetClientRect());
  }
}

void FPlugInHostWnd::OnSize(UINT, int, int) {
  Default();
  FitFrames();
}

void FPlugInHostWnd::OnTimer(UINT_PTR) {
  SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE);
  Default();
}
