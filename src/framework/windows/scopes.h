#pragma once

#include <windows.h>

#include "framework/windows/system_cursor.h"

// Shows the hourglass until the end of the scope.
class CWaitCursor {
 public:
  CWaitCursor() : previous_(SetCursor(SystemCursor(IDC_WAIT))) {}
  ~CWaitCursor() { SetCursor(previous_); }
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;

 private:
  HCURSOR previous_;
};

// Holds the mouse capture until the end of the scope, unless somebody takes it first.
class CaptureScope {
 public:
  explicit CaptureScope(HWND window) : window_(window) { SetCapture(window); }
  ~CaptureScope() {
    if (held()) ReleaseCapture();
  }
  CaptureScope(const CaptureScope&) = delete;
  CaptureScope& operator=(const CaptureScope&) = delete;

  bool held() const { return window_ && GetCapture() == window_; }

 private:
  HWND window_;
};

// Keeps the clipboard open until the end of the scope. False when it could not be opened.
class ClipboardScope {
 public:
  explicit ClipboardScope(HWND owner) : open_(OpenClipboard(owner)) {}
  ~ClipboardScope() {
    if (open_) CloseClipboard();
  }
  ClipboardScope(const ClipboardScope&) = delete;
  ClipboardScope& operator=(const ClipboardScope&) = delete;

  explicit operator bool() const { return open_; }

 private:
  bool open_;
};
