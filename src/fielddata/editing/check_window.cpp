/*
 * Turns keys, clicks and focus changes over a check box into calls on its field and its owner.
 * Space and both mouse buttons toggle the value, while Tab and, in a table, the up and down arrows
 * go to the owner, which moves to another field. F1 and the release of a page key are caught
 * before they are dispatched. Gaining or losing the focus redraws the value.
 */
#include "fielddata/editing/check_window.h"

#include "model/objects/core/object_view.h"
#include "model/objects/field/field.h"

bool CHECKEDITWND::Create(const CRect& device_rect) {
  // Without a cursor and a background of its own, those of the view show.
  return CreateEx(WS_EX_TRANSPARENT, AfxRegisterWndClass(CS_DBLCLKS), "", WS_CHILD | WS_VISIBLE, device_rect,
                  view_.hwnd());
}

bool CHECKEDITWND::PreTranslateMessage(MSG& message) {
  const auto key = static_cast<UINT>(message.wParam);
  if (message.message == WM_KEYDOWN && key == VK_F1) {
    field_.ShowHelp(hwnd(), GetWindowRect());
    return true;
  }
  if (message.message == WM_KEYUP && (key == VK_PRIOR || key == VK_NEXT)) {
    owner_->OnPageKeyUp(key, LOWORD(message.lParam), HIWORD(message.lParam));
    return true;
  }
  return false;
}

// Moving to another field deletes this window.
void CHECKEDITWND::OnKeyDown(UINT key, UINT, UINT) {
  const bool in_table = field_.GetType() == ObjectType::Cell;
  if (key == VK_TAB) {
    owner_->OnTabKey(GetKeyState(VK_SHIFT) < 0);
  } else if (key == VK_SPACE) {
    // Toggling goes through the field, just as for a click, so both follow the same rules for
    // exclusive groups.
    field_.ToggleValue(view_);
  } else if (key == VK_UP && in_table) {
    owner_->MoveToCellAbove();
  } else if (key == VK_DOWN && in_table) {
    owner_->MoveToCellBelow();
  } else {
    // Outside a table, the up and down arrows end here too.
    Default();
  }
}

void CHECKEDITWND::OnLButtonDown(UINT, CPoint) { field_.ToggleValue(view_); }

void CHECKEDITWND::OnRButtonDown(UINT, CPoint) { field_.ToggleValue(view_); }

void CHECKEDITWND::OnSetFocus(HWND) {
  Default();
  field_.RedrawValue(view_);
}

void CHECKEDITWND::OnKillFocus(HWND) {
  Default();
  field_.RedrawValue(view_);
}
