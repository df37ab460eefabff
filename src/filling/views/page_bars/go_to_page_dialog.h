#pragma once

#include "framework/windows/dialog.h"

// Asks for the number of a page, and accepts only one that the form has.
class CGoToPageDlg : public CDialog {
 public:
  CGoToPageDlg(HWND parent, int page, int page_count);

  int page() const { return page_; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  int page_;
  int page_count_;
};
