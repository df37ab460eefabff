/*
 * Opens the dialog that fits an action and reports whether the user confirmed it. EditAction hands
 * an ActionEdit to the action, whose Accept leads to the Visit for its kind; the outcome is kept
 * in edited_ and read afterwards. EditActionButton works a level higher and replaces a button's
 * whole action list. Only this one marks the document as modified here; after EditAction that is
 * left to the caller.
 */
#include "filling/actions/action_edit.h"

#include "filling/actions/dialogs/action_button_dialog.h"
#include "filling/actions/dialogs/file_action_dialog.h"
#include "filling/actions/dialogs/mail_action_dialog.h"
#include "filling/actions/dialogs/set_field_action_dialog.h"
#include "filling/actions/dialogs/web_action_dialogs.h"
#include "model/document/form_document.h"
#include "model/objects/buttons/action_button.h"
#include "model/objects/buttons/actions/command_actions.h"
#include "model/objects/buttons/actions/file_actions.h"
#include "model/objects/buttons/actions/send_actions.h"
#include "model/objects/buttons/actions/set_field_action.h"
#include "model/objects/buttons/actions/web_actions.h"
#include "model/objects/core/object_view.h"

namespace {

// Opens the dialog of the action's kind; the kinds without parameters have none, and count as edited.
class ActionEdit final : public ActionVisitor {
 public:
  explicit ActionEdit(FDOCUMENT& document) : document_(document) {}

  bool edited() const { return edited_; }

  void Visit(PRINT_ACTION&) override {}
  void Visit(CLOSE_ACTION&) override {}
  void Visit(INITFIELDS_ACTION&) override {}
  void Visit(VALIDATE_ACTION&) override {}
  // This dialog gets the action itself, where most others get copies of its settings that are
  // written back after OK.
  void Visit(SETFIELD_ACTION& action) override { edited_ = CSetFieldActionDlg(document_, action).DoModal() == IDOK; }
  void Visit(EMAIL_ACTION& action) override { EditRecipient(action); }
  void Visit(FAX_ACTION& action) override { EditRecipient(action); }
  void Visit(IMPORT_ACTION& action) override { EditFileName(action); }
  void Visit(EXPORT_ACTION& action) override { EditFileName(action); }
  void Visit(OPENFORM_ACTION& action) override { EditFileName(action); }
  void Visit(ATTACHFILE_ACTION&) override {}

  void Visit(NAVIGATE_ACTION& action) override {
    // The dialog works on local copies, so a cancelled one leaves address and flag as they were.
    std::string url = action.text();
    bool runs_in_filler = action.RunsInFiller();
    edited_ = CNavigateActionDlg(url, runs_in_filler).DoModal() == IDOK;
    if (!edited_) return;
    action.SetText(std::move(url));
    action.SetRunsInFiller(runs_in_filler);
  }

  void Visit(SUBMIT_ACTION& action) override {
    std::string url = action.text();
    bool binary = action.IsBinary();
    edited_ = CSubmitActionDlg(url, binary).DoModal() == IDOK;
    if (!edited_) return;
    action.SetText(std::move(url));
    action.SetBinary(binary);
  }

 private:
  // Serves mail and fax alike; IsFax tells the dialog which of them it edits. Name and address are
  // stored together, and only after OK.
  void EditRecipient(SendAction& action) {
    std::string name = action.text();
    std::string address = action.address();
    edited_ = CMailActionDlg(name, address, action.IsFax()).DoModal() == IDOK;
    if (!edited_) return;
    action.SetText(std::move(name));
    action.SetAddress(std::move(address));
  }

  // The file that runs have used so far is forgotten even when the dialog is cancelled.
  void EditFileName(FileAction& action) {
    // Has to come before the dialog, so that it takes effect however the dialog ends.
    action.SetCompletedPath({});
    std::string name = action.text();
    edited_ = CFileActionDlg(name, action.GetTypeCode()).DoModal() == IDOK;
    if (edited_) action.SetText(std::move(name));
  }

  FDOCUMENT& document_;
  // Starts as true because the empty Visit methods do not set it; otherwise an action without a
  // dialog would look cancelled.
  bool edited_ = true;
};

}  // namespace

bool EditAction(BUTTON_ACTION& action, FDOCUMENT& document) {
  // One visitor serves one action: edited_ is not reset between visits, so a reused one could
  // report an earlier cancel for an action without a dialog.
  ActionEdit edit(document);
  action.Accept(edit);
  return edit.edited();
}

bool EditActionButton(FActionButton& button, FDOCUMENT& document, ObjectView& view) {
  CActionButtonDlg dialog(document, button, view.hwnd());
  if (dialog.DoModal() != IDOK) return false;
  // The button takes over the dialog's list only after OK, and before the document is updated and
  // the button redrawn.
  button.actions().Copy(dialog.actions());
  button.SetPrinted(dialog.printed());
  document.SetModifiedAndUpdate(true);
  button.Invalidate(&view);
  return true;
}
