#pragma once

#include <string>

#include "framework/windows/dialog.h"
#include "model/objects/buttons/actions/button_action.h"

// Asks for the file of an import, export or open-form action. The name is taken as typed, and only on OK.
class CFileActionDlg : public CDialog {
 public:
  CFileActionDlg(std::string& file_name, ActionCode kind);

 protected:
  const MessageMap& GetMessageMap() const override;
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void OnBrowse();

  std::string& file_name_;
  ActionCode kind_;
};
