/*
 * Lets the designer edit a button's actions on a copy that the constructor makes, so cancelling
 * leaves the button's own list alone. A line's index in the list box is the action's position in
 * that copy, which is why ShowActions rebuilds the lines after each change. New actions come from
 * the pop-up list of kinds, and OnOK does not close the dialog while a Close action has others
 * after it.
 */
#include "filling/actions/dialogs/action_button_dialog.h"

#include <algorithm>

#include "filling/actions/action_edit.h"
#include "filling/actions/dialogs/action_kind_dialog.h"
#include "framework/windows/message_box.h"
#include "model/objects/buttons/action_button.h"
#include "resources/command_ids.h"
#include "resources/filling_ids.h"

namespace {

constexpr int kKindListMargin = 3;  // Pixels around the buttons that the list of kinds covers.

bool HasActionAfterClose(const ACTION_LIST& actions) {
  for (const BUTTON_ACTION& action : actions) {
    // Print, Close passes. Close, Print does not, and neither does Close, Close, because its first
    // Close is not the last action.
    if (action.GetTypeCode() == ActionCode::Close && &action != actions.back()) return true;
  }
  return false;
}

}  // namespace

CActionButtonDlg::CActionButtonDlg(FDOCUMENT& document, FActionButton& button, HWND parent)
    : CDialog(IDD_ACTION_BUTTON, parent), document_(document), button_(button), printed_(button.IsPrinted()) {
  actions_.Copy(button.actions());
}

const MessageMap& CActionButtonDlg::GetMessageMap() const {
  static const MessageMap map = CDialog::GetMessageMap().With({
      on::Command(IDC_ACTION_ADD, &CActionButtonDlg::OnAdd),
      on::Command(IDC_ACTION_INSERT, &CActionButtonDlg::OnInsert),
      on::Command(IDC_ACTION_DELETE, &CActionButtonDlg::OnDelete),
      on::Command(IDC_ACTION_EDIT, &CActionButtonDlg::OnEdit),
      on::Command(IDC_ACTION_MOVE_UP, &CActionButtonDlg::OnMoveUp),
      on::Command(IDC_ACTION_MOVE_DOWN, &CActionButtonDlg::OnMoveDown),
      on::Command(IDC_ACTION_APPEARANCE, &CActionButtonDlg::OnAppearance),
  });
  return map;
}

bool CActionButtonDlg::OnInitDialog() {
  SetItemText(IDC_ACTION_CAPTION, button_.GetCaption());
  SetChecked(IDC_ACTION_PRINTED, printed_);
  ShowActions(0);
  return true;
}

CListBox CActionButtonDlg::lines() const { return CListBox(GetDlgItem(IDC_ACTION_LIST)); }

BUTTON_ACTION* CActionButtonDlg::GetAction(int index) const {
  for (BUTTON_ACTION& action : actions_) {
    // Counts down to the wanted action: index 2 passes over two and returns the third. An index of
    // -1, which is what a list box without a selection gives, never meets 0 and ends in null.
    if (index-- == 0) return &action;
  }
  return nullptr;
}

void CActionButtonDlg::ShowActions(int selection) {
  lines().ResetContent();
  for (const BUTTON_ACTION& action : actions_) lines().AddString(action.GetDisplayText(document_));
  // Deleting the last line passes an index equal to the new size, so the line above is selected:
  // with 2 actions left, 2 becomes 1. A result of -1, as for an empty list, selects nothing.
  lines().SetCurSel(std::min(selection, actions_.size() - 1));
}

void CActionButtonDlg::InsertNewAction(int index) {
  CRect first_button;
  CRect last_button;
  ::GetWindowRect(GetDlgItem(IDC_ACTION_ADD), &first_button);
  ::GetWindowRect(GetDlgItem(IDC_ACTION_APPEARANCE), &last_button);
  CRect buttons;
  // The pop-up is to cover the column from the Add to the Appearance button, in screen
  // coordinates. With the margin of 3 on each side, 100 by 200 becomes 106 by 206.
  UnionRect(&buttons, &first_button, &last_button);
  InflateRect(&buttons, kKindListMargin, kKindListMargin);

  CActionKindDlg kinds(document_, buttons, hwnd());
  if (kinds.DoModal() != IDOK) return;
  // The new action goes before the one now at the index. OnAdd passes the size, for which
  // GetAction gives null, and the action goes to the end.
  actions_.Add(kinds.TakeAction(), GetAction(index));
  ShowActions(index);
}

void CActionButtonDlg::OnInsert() {
  if (const int index = lines().GetCurSel(); index >= 0) InsertNewAction(index);
}

void CActionButtonDlg::OnDelete() {
  const int index = lines().GetCurSel();
  if (index < 0) return;
  // The pointer that Take returns is dropped, which destroys the action.
  actions_.Take(*GetAction(index));
  ShowActions(index);
}

void CActionButtonDlg::OnEdit() {
  BUTTON_ACTION* action = GetAction(lines().GetCurSel());
  if (!action) return;
  EditAction(*action, document_);
  ShowActions(-1);
}

void CActionButtonDlg::MoveSelection(int distance) {
  const int index = lines().GetCurSel();
  const int target = index + distance;
  // A target of -1 or one past the last line has no action, so the ends of the list stop the move.
  if (index < 0 || !GetAction(target)) return;
  std::unique_ptr<BUTTON_ACTION> action = actions_.Take(*GetAction(index));
  // The target is looked up only after the action has been taken out. Moving A down in A, B, C
  // leaves B, C, where target 1 is C; A goes before it, giving B, A, C.
  actions_.Add(std::move(action), GetAction(target));
  ShowActions(target);
}

void CActionButtonDlg::OnAppearance() {
  // Posting only queues the command, so the parent does not handle it in the middle of this
  // method, before OnOK.
  if (parent()) ::PostMessage(parent(), WM_COMMAND, ID_APPEARANCE, 0);
  OnOK();
}

void CActionButtonDlg::OnOK() {
  button_.SetCaption(GetItemText(IDC_ACTION_CAPTION));
  printed_ = IsChecked(IDC_ACTION_PRINTED);
  if (HasActionAfterClose(actions_)) {
    ShowMessage(IDS_ACTIONS_AFTER_CLOSE);
    return;
  }
  CDialog::OnOK();
}
