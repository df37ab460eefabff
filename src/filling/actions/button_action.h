#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

#include "framework/base/intrusive_list.h"
#include "model/records/record_archive.h"

class FDOCUMENT;

// The tag of an action's group in the form file.
enum class ActionCode : RecordTag {
  Print = 51,
  Close = 52,
  InitFields = 53,
  Validate = 54,
  SetField = 55,
  Email = 56,
  Fax = 57,
  Import = 58,
  Export = 59,
  OpenForm = 60,
  AttachFile = 64,
  Navigate = 65,
  Submit = 66,
};

// One step of what an action button does when it is pressed.
class BUTTON_ACTION : public QLELEMENT {
 public:
  // A new action of that kind; null for a code that names none.
  static std::unique_ptr<BUTTON_ACTION> Create(ActionCode code);

  virtual ActionCode GetTypeCode() const = 0;
  virtual std::unique_ptr<BUTTON_ACTION> Clone() const = 0;

  // The action's line in the list of the Action Button dialog.
  virtual std::string GetDisplayText(const FDOCUMENT& document) const = 0;
  // Lets the designer change the parameters; false when cancelled.
  virtual bool Edit(FDOCUMENT& /*document*/) { return true; }

  virtual bool RunsInPlugIn() const { return true; }
  virtual bool RunsInFiller() const { return true; }
  // False stops the button's list. `keep_field` is cleared when the view must not go back to the field that was current
  // before the press. The document may have been closed by the time this returns.
  virtual bool Execute(FDOCUMENT& document, bool& keep_field) = 0;

  // The action is a group under its code, which the reader's caller has consumed.
  void Write(RECORDARCHIVE& records) const { WriteRecord(records, GetTypeCode()); }
  void WriteRecord(RECORDARCHIVE& records, ActionCode code) const;
  void Read(RECORDARCHIVE& records);

 protected:
  virtual bool HasParameters() const { return false; }
  virtual void WriteParameters(RECORDARCHIVE&) const {}
  virtual void ReadParameters(RECORDARCHIVE&) {}

  // Says on the status bar, if there is one, that this action is running.
  void ShowActionProgress(const FDOCUMENT& document) const;
};

// Gives a kind of action its code and its way of being copied.
template <class Kind, ActionCode kCode, class Base = BUTTON_ACTION>
class ActionKind : public Base {
 public:
  using Base::Base;

  ActionCode GetTypeCode() const override { return kCode; }
  std::unique_ptr<BUTTON_ACTION> Clone() const override {
    return std::make_unique<Kind>(static_cast<const Kind&>(*this));
  }
};
