#pragma once

#include "framework/windows/dialog.h"
#include "model/images/dib.h"

// A control that shows a bitmap resource.
class SPLASHBTN : public CWnd {
 public:
  bool LoadPicture(UINT bitmap_id);
  CSize picture_size() const { return picture_.GetSize(); }

 protected:
  void OnPaint() override;

 private:
  CDib picture_;
};

// The picture that is shown while the desktop program starts.
class SPLASHDLG : public CDialog {
 public:
  SPLASHDLG();

 protected:
  bool OnInitDialog() override;

 private:
  SPLASHBTN picture_;
};
