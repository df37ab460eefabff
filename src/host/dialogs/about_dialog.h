#pragma once

#include "framework/windows/dialog.h"
#include "resources/desktop_ids.h"

// Names the product and its maker.
class CAboutDlg : public CDialog {
 public:
  CAboutDlg() : CDialog(IDD_ABOUT) {}
};
