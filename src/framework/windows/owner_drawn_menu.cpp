/*
 * Runs a popup menu modally: Track fills it with one owner-drawn item for each command, and the
 * temporary window that owns it answers the measuring and drawing requests through the subclass
 * until the menu closes.
 */
#include "framework/windows/owner_drawn_menu.h"

#include "framework/gdi/device_context.h"

void OwnerDrawnMenu::Track(CPoint screen_position, HWND owner) {
  const CMenu menu(CreatePopupMenu());
  for (UINT command = first_; command <= last_; ++command) AppendMenu(menu, MF_OWNERDRAW, command, nullptr);
  if (!Create(nullptr, nullptr, 0, {}, owner, 0)) return;
  const UINT chosen = TrackPopupMenu(menu, TPM_RETURNCMD, screen_position.x, screen_position.y, 0, hwnd(), nullptr);
  DestroyWindow();
  // Zero means that nothing was chosen, so the range must not include command 0. Posting lets
  // Track return before the owner acts.
  if (chosen) ::PostMessage(owner, WM_COMMAND, chosen, 0);
}

LRESULT OwnerDrawnMenu::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_MEASUREITEM) {
    auto& request = *reinterpret_cast<MEASUREITEMSTRUCT*>(lparam);
    const CSize size = MeasureItem(request.itemID);
    request.itemWidth = size.cx;
    request.itemHeight = size.cy;
  } else if (message == WM_DRAWITEM) {
    Draw(*reinterpret_cast<DRAWITEMSTRUCT*>(lparam));
  } else {
    return CWnd::WindowProc(message, wparam, lparam);
  }
  return TRUE;
}

void OwnerDrawnMenu::Draw(const DRAWITEMSTRUCT& request) const {
  CDC dc(request.hDC);
  const bool selected = request.itemState & ODS_SELECTED;
  const TextColorScope colour(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
  const BkModeScope mode(dc, TRANSPARENT);
  dc.FillSolidRect(request.rcItem, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_MENU));
  DrawItem(dc, request.itemID, request.rcItem);
  // DrawFocusRect inverts pixels, so it comes after the item's own drawing.
  if (request.itemState & ODS_FOCUS) DrawFocusRect(dc, &request.rcItem);
}
