#pragma once

#include "framework/documents/frame_window.h"
#include "host/plugin/plugin_interface.h"

// A frame that lives inside the browser's window: it has no caption, border or menu, and goes with its document.
class CRQVFrameWnd : public CFrameWnd {
 public:
  // The browser instance that opened the frame; null after the frame has been closed.
  NPP instance() const { return hwnd() ? instance_ : nullptr; }
  void SetInstance(NPP instance) { instance_ = instance; }

 protected:
  bool PreCreateWindow(CREATESTRUCT& create) override;
  void OnClose() override;  // The main window closes every form; any other frame stays.

 private:
  NPP instance_ = nullptr;
};
