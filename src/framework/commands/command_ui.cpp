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
