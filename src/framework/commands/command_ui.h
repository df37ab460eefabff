#pragma once

#include "framework/commands/command_target.h"

// A menu item as its update handler sees it. The handler may remove the item.
class MenuCmdUI : public CCmdUI {
 public:
  MenuCmdUI(HMENU menu, UINT id) : CCmdUI(id), menu_(menu) {}

  HMENU menu() const override { return menu_; }
  void Enable(bool enable = true) override;
  void SetCheck(bool checked = true) override;
  void SetText(const std::string& text) override;

 private:
  HMENU menu_;
};

// A child control as its update handler sees it.
class ControlCmdUI : public CCmdUI {
 public:
  explicit ControlCmdUI(HWND control) : CCmdUI(GetDlgCtrlID(control)), control_(control) {}

  void Enable(bool enable = true) override;
  void SetCheck(bool checked = true) override;
  void SetText(const std::string& text) override;

 private:
  HWND control_;
};

// Brings the items of a menu that is about to open up to date; one that nobody handles is greyed.
void UpdateMenuItems(HMENU menu, CCmdTarget& target);

// Runs the update handlers of the child controls of `parent`.
void UpdateControls(HWND parent, CCmdTarget& target);

// Disables a command and takes its item out of the menu, leaving no separator doubled or at either end.
void RemoveCmdUIMenuItem(CCmdUI& command);
