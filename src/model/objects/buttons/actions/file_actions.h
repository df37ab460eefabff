#pragma once

#include <string>

#include "model/objects/buttons/actions/string_action.h"

// Base of the actions that work on a file. The name stays as the form stored it.
class FileAction : public STRING_ACTION {
 public:
  using STRING_ACTION::STRING_ACTION;

  std::string GetDisplayText(const FDOCUMENT& document) const override;

  // Every run uses the file of the first, wherever the user has browsed to since, until the name is edited. It is not
  // stored.
  const std::string& completed_path() const { return completed_path_; }
  void SetCompletedPath(std::string path) { completed_path_ = std::move(path); }

 private:
  std::string completed_path_;
};

// Reads values into the form from a file that the user has chosen.
class IMPORT_ACTION : public ActionKind<IMPORT_ACTION, ActionCode::Import, FileAction> {
 public:
  using ActionKind::ActionKind;
};

// Writes the form's values to a file that the user has chosen.
class EXPORT_ACTION : public ActionKind<EXPORT_ACTION, ActionCode::Export, FileAction> {
 public:
  using ActionKind::ActionKind;
};

// Opens another form, or the file dialog when it names none. Not in the browser.
class OPENFORM_ACTION : public ActionKind<OPENFORM_ACTION, ActionCode::OpenForm, FileAction> {
 public:
  using ActionKind::ActionKind;

  bool RunsInPlugIn() const override { return false; }
};
