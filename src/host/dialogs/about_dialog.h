#pragma once

#include "framework/windows/dialog.h"

// Names the product and its maker.
class CAboutDlg : public CDialog {
 public:
  CAboutDlg();
};
