#include "framework/windows/message_box.h"

#include "framework/base/failure_display.h"
#include "framework/base/scope.h"
#include "framework/base/text.h"
#include "framework/documents/application.h"
#include "framework/windows/later_functions.h"

namespace {

// The base of the framework reports its failures through this box, which it cannot include.
const bool failures_shown_here =
    (SetFailureDisplay([](const std::string& text, UINT style) { ShowMessage(text, style); }), true);

}  // namespace

int ShowMessage(const std::string& text, UINT style) {
  if (!(style & MB_ICONMASK)) {
    const UINT buttons = style & MB_TYPEMASK;
    style |= buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? MB_ICONQUESTION : MB_ICONEXCLAMATION;
  }

  // A host that is ending may have posted WM_QUIT before it closes its pages. That would dismiss the box unseen, and
  // with it the offer to save.
  MSG quit;
  const bool quitting = PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
  const ScopeExit post_again([&] {
    if (quitting) PostQuitMessage(static_cast<int>(quit.wParam));
  });

  const HWND owner = GetModalOwner();
  const HWND focus = GetFocus();
  const int answer = MessageBox(owner, text.c_str(), AfxGetAppName().c_str(), owner ? style : style | MB_TASKMODAL);
  RestoreFocus(focus);
  return answer;
}

int ShowMessage(UINT text_id, UINT style) { return ShowMessage(LoadText(text_id), style); }

HWND GetModalOwner(HWND window) {
  if (!window) window = GetActiveWindow();
  if (!window && AfxGetMainWnd()) window = AfxGetMainWnd()->hwnd();
  if (!window) return nullptr;
  const HWND top = GetRootWindow(window);
  const HWND popup = GetLastActivePopup(top);
  return !IsWindowEnabled(top) && IsWindowVisible(popup) ? popup : top;
}

void RestoreFocus(HWND previous) {
  if (IsWindow(previous) && GetFocus() != previous && GetRootWindow(previous) == GetActiveWindow()) {
    SetFocus(previous);
  }
}
