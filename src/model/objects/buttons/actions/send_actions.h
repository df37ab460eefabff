#pragma once

#include "model/objects/buttons/actions/string_action.h"

// Base of the actions that send the form to somebody: the recipient's name and address. Without them the user is asked.
class SendAction : public STRING_ACTION {
 public:
  explicit SendAction(std::string name = {}, std::string address = {})
      : STRING_ACTION(std::move(name)), address_(std::move(address)) {}

  const std::string& address() const { return address_; }
  void SetAddress(std::string address) { address_ = std::move(address); }
  bool IsFax() const { return GetTypeCode() == ActionCode::Fax; }

  std::string GetDisplayText(const FDOCUMENT& document) const override;

 protected:
  void WriteParameters(RECORDARCHIVE& records) const override;
  void ReadParameters(RECORDARCHIVE& records) override;

 private:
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
