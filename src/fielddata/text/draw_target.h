#pragma once

#include <optional>

#include "fielddata/text/text_style.h"
#include "framework/gdi/device_context.h"

// Where a layout is shown: a device context that is mapped to twips, and the place of the layout's box in it.
struct TEXTDRAWTARGET {
  CDC& dc;
  TextDevice device;
  CPoint origin = {};
  // On the screen, the logical rectangle outside which nothing of the text shows.
  std::optional<CRect> clip = {};
};
