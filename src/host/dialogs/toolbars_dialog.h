#pragma once

#include <span>

#include "framework/windows/dialog.h"

// A column of check boxes: which bars are shown, and how their buttons look.
class CToolbarsDlg : public CDialog {
 public:
  struct Choice {
    UINT caption;
    bool* ticked;  // Changed on OK.
  };

  CToolbarsDlg(HWND parent, std::span<const Choice> choices);

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  std::span<const Choice> choices_;
};

// Shows the dialog for the bars that the frame answers for, and carries out what the user chose.
void RunToolbarsDialog(CFrameWnd& frame);
