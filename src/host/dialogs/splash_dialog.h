#pragma once

#include "framework/windows/dialog.h"

// The picture that is shown while the desktop program starts.
class SPLASHDLG : public CDialog {
 public:
  SPLASHDLG();
};
