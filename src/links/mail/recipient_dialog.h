#pragma once

#include <string>

#include "framework/windows/dialog.h"

// Whom a form is sent to. With both texts empty the mail system asks.
struct Recipient {
  bool IsEmpty() const { return name.empty() && address.empty(); }

  std::string name;
  std::string address;
};

// Asks for a recipient's name and fax number or e-mail address.
class CRecipientDlg : public CDialog {
 public:
  explicit CRecipientDlg(bool fax);

  const Recipient& recipient() const { return recipient_; }

 protected:
  const MessageMap& GetMessageMap() const override;
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void EnableDetails();

  bool fax_;
  Recipient recipient_;
};

// Explains how names and addresses are to be written.
class CMailFaxInfoDlg : public CDialog {
 public:
  explicit CMailFaxInfoDlg(HWND parent);
};

// Whether a name and an address that were typed into a dialog can be sent to. If not, the user is told what is wanted,
// over `dialog`: the fax manager needs a number, one of the two must be given, and an e-mail address that is given
// needs its mail system's prefix.
bool CheckRecipient(const std::string& name, const std::string& address, bool fax, HWND dialog);
