#pragma once

#include "framework/windows/window.h"

class CControlBar;

// The small captioned window around a bar that floats. Closing it only hides the bar.
class CFloatingBarWnd : public CWnd {
 public:
  explicit CFloatingBarWnd(CControlBar& bar) : bar_(bar) {}

  bool Create(CFrameWnd& frame);

  // The size that the window has around that bar.
  static CSize SizeAround(CControlBar& bar, bool horizontal);

  // Takes the size that the bar wants.
  void FitBar(CPoint screen_position);

  // The window is shown while the bar floats, and both it and its frame are shown.
  void UpdateVisibility();

 protected:
  LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnClose() override;

 private:
  CControlBar& bar_;
};
