#pragma once

#include <optional>
#include <string>

#include "filling/bars/button_images.h"
#include "framework/base/geometry.h"

// One item of a toolbar: a button or, without a command, a separator, a gap or the place of a combo box.
struct TOOLBUTTON {
  bool IsSeparator() const { return command == 0; }

  UINT command = 0;
  UINT tip_id = 0;
  std::optional<int> width{};  // Along the bar; without one, that of a button.
  bool divider = false;        // A separator that shows a line.

  ButtonImages images{};
  std::string label{};
  bool checkable = false;

  CSize label_size{};  // Before it is cut to the button.
  CRect rect{};        // From the last layout.

  bool pressed = false;
  bool disabled = false;
  bool checked = false;
  bool hot = false;
};
