#pragma once

#include "framework/windows/window.h"

// Stands in for the window that the browser gives an instance. It keeps the form's frame fitted to that window and,
// since the browser's message loop has no idle time for us, keeps command states up to date with a timer.
class FPlugInHostWnd : public CWnd {
 public:
  ~FPlugInHostWnd() override { Detach(); }

  bool Attach(HWND browser_window);
  void Detach();

  // Deletes the object once no handler of its window can be running any more.
  void Retire() { DeleteLater(); }

  void Repaint();
  void FitFrames();

 protected:
  void OnSize(UINT type, int width, int height) override;
  void OnTimer(UINT_PTR id) override;
  bool OnEraseBkgnd(CDC&) override { return true; }
};
