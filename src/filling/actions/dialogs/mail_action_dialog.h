#pragma once

#include <string>

#include "framework/windows/dialog.h"

// Edits the recipient of an e-mail or fax action, which changes only on OK.
class CMailActionDlg : public CDialog {
 public:
  CMailActionDlg(std::string& name, std::string& address, bool fax);

 protected:
  const MessageMap& GetMessageMap() const override;
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void OnSupplyChanged();

  std::string& name_;
  std::string& address_;
  bool fax_;
};
