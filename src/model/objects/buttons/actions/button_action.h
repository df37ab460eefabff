#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

#include "framework/base/intrusive_list.h"
#include "model/objects/buttons/actions/action_visitor.h"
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

// One step of what an action button does when it is pressed, as the form stores it. What the step does is the
// filler's, which runs and edits each kind through an `ActionVisitor`.
class BUTTON_ACTION : public QLELEMENT {
 public:
  // A new action of that kind; null for a code that names none.
  static std::unique_ptr<BUTTON_ACTION> Create(ActionCode code);

  virtual ActionCode GetTypeCode() const = 0;
  virtual std::unique_ptr<BUTTON_ACTION> Clone() const = 0;
  // Hands the action, as its own kind, to the visitor.
  virtual void Accept(ActionVisitor& visitor) = 0;

  // The action's line in the list of the Action Button dialog.
  virtual std::string GetDisplayText(const FDOCUMENT& document) const = 0;

  virtual bool RunsInPlugIn() const { return true; }
  virtual bool RunsInFiller() const { return true; }

  // The action is a group under its code, which the reader's caller has consumed.
  void Write(RECORDARCHIVE& records) const { WriteRecord(records, GetTypeCode()); }
  void WriteRecord(RECORDARCHIVE& records, ActionCode code) const;
  void Read(RECORDARCHIVE& records);

 protected:
  virtual bool HasParameters() const { return false; }
  virtual void WriteParameters(RECORDARCHIVE&) const {}
  virtual void ReadParameters(RECORDARCHIVE&) {}
};

// Gives a kind of action its code, its way of being copied and its place among the visitor's kinds.
template <class Kind, ActionCode kCode, class Base = BUTTON_ACTION>
class ActionKind : public Base {
 public:
  using Base::Base;

  ActionCode GetTypeCode() const override { return kCode; }
  std::unique_ptr<BUTTON_ACTION> Clone() const override {
    return std::make_unique<Kind>(static_cast<const Kind&>(*this));
  }
  void Accept(ActionVisitor& visitor) override { visitor.Visit(static_cast<Kind&>(*this)); }
};
