#pragma once

#include <windows.h>

#include <string>

#include "framework/base/geometry.h"
#include "framework/base/handle.h"

// The system's tool tip, describing one tool at a time: the one under the mouse.
class CToolTip {
 public:
  CToolTip();

  // Passes on a mouse message that has arrived over a tool. The tip appears when the mouse rests there.
  void Relay(MSG message, const CRect& tool_rect, std::string text);

  // The mouse has left the tool.
  void Withdraw();

 private:
  UniqueHandle<HWND, ::DestroyWindow> window_;
  HWND tool_window_ = nullptr;
};
