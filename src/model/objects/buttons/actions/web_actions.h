#pragma once

#include "model/objects/buttons/actions/string_action.h"

// Base of the actions that have a web address and one option.
class WebAction : public STRING_ACTION {
 protected:
  WebAction(std::string url, bool option) : STRING_ACTION(std::move(url)), option_(option) {}

  void WriteParameters(RECORDARCHIVE& records) const override;
  void ReadParameters(RECORDARCHIVE& records) override;

  bool option_;
};

// Has the browser show another page.
class NAVIGATE_ACTION : public ActionKind<NAVIGATE_ACTION, ActionCode::Navigate, WebAction> {
 public:
  explicit NAVIGATE_ACTION(std::string url = {}, bool runs_in_filler = true)
      : ActionKind(std::move(url), runs_in_filler) {}

  std::string GetDisplayText(const FDOCUMENT& document) const override;
  bool RunsInFiller() const override { return option_; }
  void SetRunsInFiller(bool runs_in_filler) { option_ = runs_in_filler; }
};

// Posts the values to a web server.
class SUBMIT_ACTION : public ActionKind<SUBMIT_ACTION, ActionCode::Submit, WebAction> {
 public:
  explicit SUBMIT_ACTION(std::string url = {}, bool binary = false) : ActionKind(std::move(url), binary) {}

  bool IsBinary() const { return option_; }
  void SetBinary(bool binary) { option_ = binary; }

  std::string GetDisplayText(const FDOCUMENT& document) const override;
  bool RunsInFiller() const override { return false; }
};
