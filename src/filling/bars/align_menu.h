#pragma once

#include "framework/windows/owner_drawn_menu.h"

// A popup menu of the four text alignments.
class CAlignMenu : public OwnerDrawnMenu {
 public:
  CAlignMenu();

 private:
  CSize MeasureItem(UINT command) const override;
  void DrawItem(CDC& dc, UINT command, const CRect& item) const override;
};
