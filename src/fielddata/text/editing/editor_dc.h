#pragma once

#include "fielddata/text/draw_target.h"

// Maps an editor's device context to twips at the zoom of its view, and answers it as a target for text.
inline TEXTDRAWTARGET MapForEditor(CDC& dc, const TextDevice& device) {
  const Zoom& zoom = device.zoom;
  dc.SetMapMode(MM_ANISOTROPIC);
  dc.SetWindowExt({MulDiv(kTwipsPerInch, zoom.base_x, 100), MulDiv(kTwipsPerInch, zoom.base_y, 100)});
  dc.SetViewportExt(
      {MulDiv(dc.GetDeviceCaps(LOGPIXELSX), zoom.x, 100), MulDiv(dc.GetDeviceCaps(LOGPIXELSY), zoom.y, 100)});
  return {dc, device};
}

// The device context of an editor outside a paint message.
class EditorDC : public CClientDC {
 public:
  EditorDC(HWND editor, const TextDevice& device) : CClientDC(editor), target_(MapForEditor(*this, device)) {}

  const TEXTDRAWTARGET& target() const { return target_; }
  CSize GetPixelSize() const { return DPtoLP(CRect(0, 0, 1, 1)).Size(); }  // In twips.

 private:
  TEXTDRAWTARGET target_;
};
