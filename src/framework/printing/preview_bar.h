#pragma once

#include "framework/bars/control_bar.h"

// The row of buttons above a print preview. Their commands go to the bar's owner.
class PreviewBar : public CControlBar {
 public:
  bool Create(HWND frame);
  CSize CalcFixedLayout(bool stretch, bool horizontal) override;

 protected:
  void OnSize(UINT type, int width, int height) override;
};
