#pragma once

#include <windows.h>

// Makes a window the target of what is dragged over it. It accepts nothing, but without it a drop on a document that is
// active in place would fall through to the container.
class COleDropTarget {
 public:
  COleDropTarget() = default;
  ~COleDropTarget() { Revoke(); }
  COleDropTarget(const COleDropTarget&) = delete;
  COleDropTarget& operator=(const COleDropTarget&) = delete;

  bool Register(HWND window);
  void Revoke();  // Before the window goes.

 private:
  HWND window_ = nullptr;
};
