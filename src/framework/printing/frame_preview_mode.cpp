// A frame's part in print preview.

#include "framework/bars/control_bar.h"
#include "framework/documents/frame_window.h"
#include "resources/framework_ids.h"
#include "resources/printing_ids.h"

void CFrameWnd::OnSetPreviewMode(bool preview) {
  if (!preview) {
    // The preview must have given up `AFX_IDW_PANE_FIRST` by now, or two children would share it.
    SetWindowLongPtr(GetDlgItem(hwnd(), AFX_IDW_PANE_SAVED), GWLP_ID, AFX_IDW_PANE_FIRST);
    for (const HWND window : std::exchange(hidden_for_preview_, {})) ::ShowWindow(window, SW_SHOWNA);
    if (menu_before_preview_) SetMenu(hwnd(), std::exchange(menu_before_preview_, nullptr));
    return;
  }

  const HWND pane = GetDlgItem(hwnd(), AFX_IDW_PANE_FIRST);
  for (HWND child = GetWindow(hwnd(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    const bool is_bar = dynamic_cast<CControlBar*>(FromHandle(child)) && ::GetDlgCtrlID(child) != AFX_IDW_STATUS_BAR;
    // `ShowWindow` returns whether the window was visible before, so a bar the user had already
    // hidden is not listed and stays hidden afterwards.
    if ((is_bar || child == pane) && ::ShowWindow(child, SW_HIDE)) hidden_for_preview_.push_back(child);
  }
  SetWindowLongPtr(pane, GWLP_ID, AFX_IDW_PANE_SAVED);
  // A child window has no menu to put away.
  if (!(GetStyle() & WS_CHILD)) {
    menu_before_preview_ = GetMenu(hwnd());
    SetMenu(hwnd(), nullptr);
  }
}
