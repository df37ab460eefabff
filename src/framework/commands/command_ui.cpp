#include "framework/commands/command_ui.h"

#include <vector>

void MenuCmdUI::Enable(bool enable) {
  CCmdUI::Enable(enable);
  EnableMenuItem(menu_, id(), MF_BYCOMMAND | (enable ? MF_ENABLED : MF_GRAYED));
}

void MenuCmdUI::SetCheck(bool checked) {
  CheckMenuItem(menu_, id(), MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

void MenuCmdUI::SetText(const std::string& text) {
  const UINT state = GetMenuState(menu_, id(), MF_BYCOMMAND) & (MF_CHECKED | MF_GRAYED | MF_DISABLED);
  ModifyMenu(menu_, id(), MF_BYCOMMAND | MF_STRING | state, id(), text.c_str());
}

void ControlCmdUI::Enable(bool enable) {
  CCmdUI::Enable(enable);
  EnableWindow(control_, enable);
}

void ControlCmdUI::SetCheck(bool checked) {
  if (SendMessage(control_, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON) SendMessage(control_, BM_SETCHECK, checked, 0);
}

void ControlCmdUI::SetText(const std::string& text) { SetWindowText(control_, text.c_str()); }

void UpdateMenuItems(HMENU menu, CCmdTarget& target) {
  // Handlers remove and replace items, so the walk goes by command, not by position.
  std::vector<UINT> commands;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) commands.push_back(GetMenuItemID(menu, i));
  for (const UINT id : commands) MenuCmdUI(menu, id).DoUpdate(target, id < SC_SIZE);
}

void UpdateControls(HWND parent, CCmdTarget& target) {
  for (HWND child = GetTopWindow(parent); child; child = GetWindow(child, GW_HWNDNEXT)) {
    ControlCmdUI(child).DoUpdate(target, false);
  }
}

namespace {

bool IsSeparator(HMENU menu, int position) {
  const UINT state = position < 0 ? UINT_MAX : GetMenuState(menu, position, MF_BYPOSITION);
  return state != UINT_MAX && (state & (MF_POPUP | MF_SEPARATOR)) == MF_SEPARATOR;
}

}  // namespace

void RemoveCmdUIMenuItem(CCmdUI& command) {
  command.Enable(false);
  const HMENU menu = command.menu();
  const int count = menu ? GetMenuItemCount(menu) : 0;
  int position = 0;
  while (position < count && GetMenuItemID(menu, position) != command.id()) ++position;
  if (position >= count) return;

  RemoveMenu(menu, position, MF_BYPOSITION);
  const bool separator_after = IsSeparator(menu, position);
  if (IsSeparator(menu, position - 1) && (separator_after || position == count - 1)) {
    RemoveMenu(menu, position - 1, MF_BYPOSITION);
  } else if (separator_after && position == 0) {
    RemoveMenu(menu, position, MF_BYPOSITION);
  }
}
