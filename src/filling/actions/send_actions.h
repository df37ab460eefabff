#pragma once

#include "filling/actions/string_action.h"

// Base of the actions that send the form to somebody. Without a name and an address the user is asked for them.
class SendAction : public STRING_ACTION {
 public:
  explicit SendAction(std::string name = {}, std::string address = {})
      : STRING_ACTION(std::move(name)), address_(std::move(address)) {}

  const std::string& address() const { return address_; }

  std::string GetDisplayText(const FDOCUMENT& document) const override;
  bool Edit(FDOCUMENT& document) override;
  bool Execute(FDOCUMENT& document, bool& keep_field) override;

 protected:
  void WriteParameters(RECORDARCHIVE& records) const override;
  void ReadParameters(RECORDARCHIVE& records) override;

 private:
  bool IsFax() const { return GetTypeCode() == ActionCode::Fax; }

  std::string address_;
};

// Mails the form to its recipient.
class EMAIL_ACTION : public ActionKind<EMAIL_ACTION, ActionCode::Email, SendAction> {
 public:
  using ActionKind::ActionKind;
};

// Faxes the form to its recipient, whose address is the bare fax number.
class FAX_ACTION : public ActionKind<FAX_ACTION, ActionCode::Fax, SendAction> {
 public:
  using ActionKind::ActionKind;
};
