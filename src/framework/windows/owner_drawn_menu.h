#pragma once

#include "framework/windows/window.h"

// A popup menu of consecutive commands whose items a subclass measures and draws. While it is open, a hidden window of
// its own takes the drawing requests, so the window that gets the command needs to know nothing of them.
class OwnerDrawnMenu : private CWnd {
 public:
  // The chosen item comes to `owner` as a command.
  void Track(CPoint screen_position, HWND owner);

 protected:
  OwnerDrawnMenu(UINT first_command, UINT last_command) : first_(first_command), last_(last_command) {}

  virtual CSize MeasureItem(UINT command) const = 0;

  // The item's background has been filled, and the text colour chosen, to show whether it is selected.
  virtual void DrawItem(CDC& dc, UINT command, const CRect& item) const = 0;

 private:
  LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override;
  void Draw(const DRAWITEMSTRUCT& request) const;

  UINT first_;
  UINT last_;
};
