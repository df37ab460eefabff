#pragma once

#include <optional>

#include "filling/actions/string_action.h"

// Base of the actions that work on a file. The name stays as the form stored it.
class FileAction : public STRING_ACTION {
 public:
  using STRING_ACTION::STRING_ACTION;

  std::string GetDisplayText(const FDOCUMENT& document) const override;
  bool Edit(FDOCUMENT& document) override;

 protected:
  // The full path to work on. The user is asked for it when the form names none, and in the browser always. None when
  // the user declines, and for a device or a path too long for the system, which are refused with a message.
  std::optional<std::string> ChoosePath(FDOCUMENT& document);

 private:
  std::optional<std::string> FindPath(FDOCUMENT& document);
  std::optional<std::string> ConfirmFile(FDOCUMENT& document) const;
  bool EditName(std::string& name) const;

  std::string completed_path_;  // Every run uses the file of the first, wherever the user has browsed to since.
};

// Reads values into the form from a file that the user has chosen.
class IMPORT_ACTION : public ActionKind<IMPORT_ACTION, ActionCode::Import, FileAction> {
 public:
  using ActionKind::ActionKind;

  bool Execute(FDOCUMENT& document, bool& keep_field) override;
};

// Writes the form's values to a file that the user has chosen.
class EXPORT_ACTION : public ActionKind<EXPORT_ACTION, ActionCode::Export, FileAction> {
 public:
  using ActionKind::ActionKind;

  bool Execute(FDOCUMENT& document, bool& keep_field) override;
};

// Opens another form, or the file dialog when it names none. Not in the browser.
class OPENFORM_ACTION : public ActionKind<OPENFORM_ACTION, ActionCode::OpenForm, FileAction> {
 public:
  using ActionKind::ActionKind;

  bool RunsInPlugIn() const override { return false; }
  bool Execute(FDOCUMENT& document, bool& keep_field) override;
};

// Puts the data folder or the forms folder, as the extension asks, before a name that has neither drive nor server.
std::string ResolveActionFilePath(const std::string& name, bool open_form);
