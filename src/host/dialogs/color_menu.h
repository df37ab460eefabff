#pragma once

#include <windows.h>

#include "framework/base/geometry.h"

// A popup menu of sixteen colours and, if asked for, "Automatic".
class CColorMenu {
 public:
  CColorMenu(bool with_automatic, COLORREF automatic_colour);

  // The chosen item comes to `owner` as a command.
  void Track(CPoint screen_position, HWND owner);

  static COLORREF ColorFromId(UINT id);
};
