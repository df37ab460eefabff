#include "framework/bars/tool_tip.h"

#include <commctrl.h>

#include "framework/base/module.h"

namespace {

TOOLINFO DescribeTool(HWND window) {
  TOOLINFO tool{};
  tool.cbSize = TTTOOLINFO_V1_SIZE;  // The one that every version of the control takes.
  tool.hwnd = window;
  return tool;
}

}  // namespace

// The window has no owner, so nobody else destroys it. It shows although the active window is the browser's.
CToolTip::CToolTip() {
  InitCommonControls();
  window_.reset(CreateWindowEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, TOOLTIPS_CLASS, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0,
                               0, 0, 0, nullptr, nullptr, AfxGetInstanceHandle(), nullptr));
}

void CToolTip::Relay(MSG message, const CRect& tool_rect, std::string text) {
  if (message.hwnd != tool_window_) {
    Withdraw();
    tool_window_ = message.hwnd;
    TOOLINFO tool = DescribeTool(tool_window_);
    tool.rect = tool_rect;
    tool.lpszText = text.data();
    SendMessage(window_, TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&tool));
    SendMessage(window_, TTM_ACTIVATE, TRUE, 0);
  }
  SendMessage(window_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&message));
}

void CToolTip::Withdraw() {
  if (!tool_window_) return;
  const TOOLINFO tool = DescribeTool(std::exchange(tool_window_, nullptr));
  SendMessage(window_, TTM_ACTIVATE, FALSE, 0);
  SendMessage(window_, TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&tool));
}
