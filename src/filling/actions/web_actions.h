/*
 * Gives actions with a web address a shared base, which hands the address to STRING_ACTION as its
 * text and keeps one flag beside it. The derived actions pass both through ActionKind and read the
 * flag back under a name of their own. Running them goes through ActionRun, which takes the
 * address from text().
 */
#pragma once

#include "filling/actions/string_action.h"

// Base of the actions that have a web address and one option.
class WebAction : public STRING_ACTION {
 protected:
  WebAction(std::string url, bool option) : STRING_ACTION(std::move(url)), option_(option) {}

  void WriteParameters(RECORDARCHIVE& records) const override;
  void ReadParameters(RECORDARCHIVE& records) override;

  // For a navigation it means that the action runs in the filler, for a submission that the values
  // go in binary form.
  bool option_;
};

// Has the browser show another page.
class NAVIGATE_ACTION : public ActionKind<NAVIGATE_ACTION, ActionCode::Navigate, WebAction> {
 public:
  explicit NAVIGATE_ACTION(std::string url = {}, bool runs_in_filler = true)
      : ActionKind(std::move(url), runs_in_filler) {}

  std::string GetDisplayText(const FDOCUMENT& document) const override;
  bool Edit(FDOCUMENT& document) override;
  bool RunsInFiller() const override { return option_; }
  bool Execute(FDOCUMENT& document, bool& keep_field) override;
};

// Posts the values to a web server.
class SUBMIT_ACTION : public ActionKind<SUBMIT_ACTION, ActionCode::Submit, WebAction> {
 public:
  explicit SUBMIT_ACTION(std::string url = {}, bool binary = false) : ActionKind(std::move(url), binary) {}

  bool IsBinary() const { return option_; }

  std::string GetDisplayText(const FDOCUMENT& document) const override;
  bool Edit(FDOCUMENT& document) override;
  bool RunsInFiller() const override { return false; }
  bool Execute(FDOCUMENT& document, bool& keep_field) override;
};
