// A frame's context-help mode: the next click asks for help on what it hits instead of working it.

#include <optional>

#include "framework/documents/application.h"
#include "framework/documents/frame_window.h"
#include "framework/windows/message_loop.h"
#include "framework/windows/scopes.h"
#include "framework/windows/system_cursor.h"

namespace {

// Where the user clicks; none when the mode is left by a key, another button or the loss of the mouse.
std::optional<CPoint> AwaitClick(HWND frame) {
  const CaptureScope capture(frame);
  SetCursor(SystemCursor(IDC_HELP));
  for (MSG message; capture.held() && TakeMessage(message);) {
    if (message.message == WM_LBUTTONDOWN) return message.pt;
    if (message.message == WM_KEYDOWN || message.message == WM_RBUTTONDOWN) break;
    if (message.message != WM_MOUSEMOVE) DispatchMessage(&message);
  }
  return std::nullopt;
}

}  // namespace

void CFrameWnd::OnContextHelp() {
  const std::optional<CPoint> click = AwaitClick(hwnd());
  if (!click) return;
  const CWnd* window = FromHandle(WindowFromPoint(*click));
  if (const UINT id = window ? window->HelpIdAt(window->ScreenToClient(*click)) : 0) return AfxGetApp()->WinHelp(id);
  AfxGetApp()->OnHelpIndex();
}
