#pragma once

#include "framework/windows/window.h"
#include "support/input.h"

// A top-level window in front of all others, to be the parent of the window under test.
class TestWindow : public CWnd {
 public:
  explicit TestWindow(CSize size = {800, 600}) {
    const char* class_name =
        AfxRegisterWndClass(CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW), GetSysColorBrush(COLOR_WINDOW));
    CreateEx(0, class_name, "Test", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, {CPoint(20, 20), size}, nullptr);
    SetForegroundWindow(hwnd());
    PumpMessages();
  }
};
