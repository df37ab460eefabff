#pragma once

#include <memory>

#include "framework/windows/dialog.h"
#include "framework/windows/list_controls.h"
#include "model/objects/buttons/actions/action_list.h"

class FActionButton;

// Edits an action button. OK gives the button its caption; the actions and the printed flag are copies, for the caller
// to take.
class CActionButtonDlg : public CDialog {
 public:
  CActionButtonDlg(FDOCUMENT& document, FActionButton& button, HWND parent);

  const ACTION_LIST& actions() const { return actions_; }
  bool printed() const { return printed_; }

 protected:
  const MessageMap& GetMessageMap() const override;
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  CListBox lines() const;
  BUTTON_ACTION* GetAction(int index) const;  // Null when there is no such line.
  void ShowActions(int selection);
  void InsertNewAction(int index);
  void MoveSelection(int distance);

  void OnAdd() { InsertNewAction(actions_.size()); }
  void OnInsert();
  void OnDelete();
  void OnEdit();
  void OnMoveUp() { MoveSelection(-1); }
  void OnMoveDown() { MoveSelection(1); }
  void OnAppearance();

  FDOCUMENT& document_;
  FActionButton& button_;
  ACTION_LIST actions_;
  bool printed_;
};
