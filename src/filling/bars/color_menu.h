#pragma once

#include "framework/windows/owner_drawn_menu.h"

// A popup menu of sixteen colours and, if asked for, "Automatic".
class CColorMenu : public OwnerDrawnMenu {
 public:
  CColorMenu(bool with_automatic, COLORREF automatic_colour);

  // -1 for "Automatic".
  static COLORREF ColorFromId(UINT id);

 private:
  CSize MeasureItem(UINT command) const override;
  void DrawItem(CDC& dc, UINT command, const CRect& item) const override;

  COLORREF automatic_colour_;
};
