#pragma once

#include <string>

#include "framework/windows/dialog.h"

// Both dialogs change what they were given only on OK.

// Edits a Navigate action: its address, and and whether it runs only in the browser.
class CNavigateActionDlg : public CDialog {
 public:
  CNavigateActionDlg(std::string& url, bool& runs_in_filler);

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  std::string& url_;
  bool& runs_in_filler_;
};

// Edits a Submit action: its address, and whether it posts in binary.
class CSubmitActionDlg : public CDialog {
 public:
  CSubmitActionDlg(std::string& url, bool& binary);

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  std::string& url_;
  bool& binary_;
};
