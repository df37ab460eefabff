#pragma once

#include "framework/windows/icon_button.h"

class FORMS_SPLITTER;

// A small button under a scroll bar of the form splitter. It turns the pages of its row, the way that its icon points.
class CSplitterPaneButton : public CIconButton {
 public:
  CSplitterPaneButton(int row, UINT icon_id);

  // Hidden until the splitter places it.
  bool Create(FORMS_SPLITTER& splitter, UINT id);

 protected:
  // The button never takes the focus from the field being filled.
  void OnLButtonDown(UINT keys, CPoint point) override;
  // The first click of the two has turned the page.
  void OnLButtonDblClk(UINT, CPoint) override {}

 private:
  int row_;
};
