#pragma once

#include "model/objects/buttons/actions/button_action.h"

// The actions that have no parameters.

// Prints on the current printer, without the print dialog.
class PRINT_ACTION : public ActionKind<PRINT_ACTION, ActionCode::Print> {
 public:
  std::string GetDisplayText(const FDOCUMENT& document) const override;
};

// Closes the form, offering to save its changes first. Not in the browser, where the page owns the form.
class CLOSE_ACTION : public ActionKind<CLOSE_ACTION, ActionCode::Close> {
 public:
  std::string GetDisplayText(const FDOCUMENT& document) const override;
  bool RunsInPlugIn() const override { return false; }
};

// Has the values cleared once the button's list has run.
class INITFIELDS_ACTION : public ActionKind<INITFIELDS_ACTION, ActionCode::InitFields> {
 public:
  std::string GetDisplayText(const FDOCUMENT& document) const override;
};

// Stops the button's list at the first field that is not valid.
class VALIDATE_ACTION : public ActionKind<VALIDATE_ACTION, ActionCode::Validate> {
 public:
  std::string GetDisplayText(const FDOCUMENT& document) const override;
};

// Has the form's frame run its Attach File command.
class ATTACHFILE_ACTION : public ActionKind<ATTACHFILE_ACTION, ActionCode::AttachFile> {
 public:
  std::string GetDisplayText(const FDOCUMENT& document) const override;
};
