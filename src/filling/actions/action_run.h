#pragma once

#include "model/objects/buttons/actions/action_visitor.h"

class BUTTON_ACTION;
class FActionButton;
class FILLDOCUMENT;
class SendAction;

// Does what a completed press of an action button does: runs the actions that apply to the document, in their order,
// until one stops the list, under the wait cursor and with the status bar given its text back afterwards. It answers
// false when the list was stopped, and also when the document was closed meanwhile, which takes the button with it.
// `keep_going` is cleared when the view must not go back to the field that was current before the press.
bool RunActionButton(FActionButton& button, FILLDOCUMENT& document, bool& keep_going);

// Runs one action in the filler. Each family of actions has its runs in a file of its own.
class ActionRun final : public ActionVisitor {
 public:
  ActionRun(FILLDOCUMENT& document, bool& keep_field) : document_(document), keep_field_(keep_field) {}

  // False stops the button's list.
  bool go_on() const { return go_on_; }

  void Visit(PRINT_ACTION& action) override;
  void Visit(CLOSE_ACTION& action) override;
  void Visit(INITFIELDS_ACTION& action) override;
  void Visit(VALIDATE_ACTION& action) override;
  void Visit(SETFIELD_ACTION& action) override;
  void Visit(EMAIL_ACTION& action) override;
  void Visit(FAX_ACTION& action) override;
  void Visit(IMPORT_ACTION& action) override;
  void Visit(EXPORT_ACTION& action) override;
  void Visit(OPENFORM_ACTION& action) override;
  void Visit(ATTACHFILE_ACTION& action) override;
  void Visit(NAVIGATE_ACTION& action) override;
  void Visit(SUBMIT_ACTION& action) override;

 private:
  // Says on the status bar, if there is one, that this action is running.
  void ShowProgress(const BUTTON_ACTION& action) const;
  void Send(const SendAction& action);

  FILLDOCUMENT& document_;
  bool& keep_field_;
  bool go_on_ = true;
};
