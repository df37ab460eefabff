#pragma once

#include "framework/documents/frame_window.h"

// The window of one form inside the main frame.
class CChildFrame : public CFrameWnd {
 public:
  // From here until the preview has started this window does not count as a frame, so the main frame shows the preview.
  void BeginPrintPreview() { previewing_ = true; }
  bool IsFrameWnd() const override { return !previewing_; }

 private:
  bool previewing_ = false;
};
