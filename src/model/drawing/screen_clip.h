#pragma once

#include <windows.h>

#include "framework/base/geometry.h"
#include "framework/gdi/gdi_objects.h"

class DRAWCONTEXT;

// Narrows the clipping for as long as it lives, if the output is the screen. It puts back nothing but the clipping:
// restoring a whole saved state has GDI look the font up again, which takes longer than drawing a line of text.
// Lives no longer than the context.
class ScreenClipScope {
 public:
  ScreenClipScope(const DRAWCONTEXT& context, const CRect& logical_rect);
  ScreenClipScope(const DRAWCONTEXT& context, HRGN device_region);
  // On a screen's device context that no drawing context is known for: its clipping is copied first.
  ScreenClipScope(HDC screen, const CRect& logical_rect);
  ~ScreenClipScope();
  ScreenClipScope(const ScreenClipScope&) = delete;
  ScreenClipScope& operator=(const ScreenClipScope&) = delete;

 private:
  explicit ScreenClipScope(const DRAWCONTEXT& context);
  void CopyClipping();

  HDC screen_ = nullptr;     // Null for any other output.
  HRGN restored_ = nullptr;  // The clipping to put back: null if nothing was clipped.
  CRgn previous_;            // A copy of the device's clipping, where the context did not set it.
};
