#pragma once

#include "framework/windows/dialog.h"

class CCINTERFACE;
class FORMOBJ;

// Lets the designer pick one of the mail and fax address fields, which are on no page, to give it a formula.
class CSpecialFieldDlg : public CDialog {
 public:
  CSpecialFieldDlg(CCINTERFACE& formulas, HWND parent);

  FORMOBJ* chosen() const { return chosen_; }  // Null when the form has no special fields.

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  CCINTERFACE& formulas_;
  FORMOBJ* chosen_ = nullptr;
};
