#pragma once

#include "framework/bars/status_bar.h"

// The main frame's status bar: the message, the page number and the keyboard's locks. Its window text is the message.
class QLStatusBar : public CStatusBar {
 public:
  void SetIndicators();

  // The pane of an indicator; 0, the message pane, when there is none.
  int IndexOfIndicator(UINT id) const;
};
