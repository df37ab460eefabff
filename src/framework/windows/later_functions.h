#pragma once

#include <windows.h>

#include "framework/base/geometry.h"

// The few functions of later Windows releases that the library uses. Windows 95 and NT 4 refuse to load a library that
// imports a function they lack, so each is looked up where the library runs, and where it is missing the same job is
// done with the functions that those systems have.

// The window that a child lies in, the desktop for a top-level window, none for the desktop: GetAncestor(GA_PARENT).
HWND GetParentWindow(HWND window);

// The top-level window that a window lies in, or the window itself; none for the desktop: GetAncestor(GA_ROOT).
HWND GetRootWindow(HWND window);

// Whether a point of the screen lies on a monitor: MonitorFromPoint(MONITOR_DEFAULTTONULL).
bool LiesOnAMonitor(CPoint point);

// Draws `size` of the bitmap in `source`, from its top left corner, at `at` in `target` with `opacity` parts in 255
// over what is there: GdiAlphaBlend with a constant opacity. Without it, a picture less than opaque is checkered.
void BlendPicture(HDC target, CPoint at, CSize size, HDC source, BYTE opacity);

// For as long as it lives, every function here does without the later ones, as on Windows 95. For tests.
class LaterFunctionsMissing {
 public:
  LaterFunctionsMissing();
  ~LaterFunctionsMissing();
  LaterFunctionsMissing(const LaterFunctionsMissing&) = delete;
  LaterFunctionsMissing& operator=(const LaterFunctionsMissing&) = delete;
};
