#pragma once

#include <windows.h>

#include "framework/base/geometry.h"

// A popup menu of the four text alignments.
class CAlignMenu {
 public:
  CAlignMenu();

  // The chosen item comes to `owner` as a command.
  void Track(CPoint screen_position, HWND owner);
};
