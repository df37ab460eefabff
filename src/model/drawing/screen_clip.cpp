/*
 * Narrows a screen's clipping on construction and puts the former region back on destruction. That
 * region is noted before anything is narrowed, since afterwards the device holds only the
 * intersection. A null `screen_` marks any other output, for which the later steps do nothing.
 */
#include "model/drawing/screen_clip.h"

#include "model/drawing/draw_context.h"

// Where the context set the clipping, that region is put back; otherwise the device's clipping is copied first.
ScreenClipScope::ScreenClipScope(const DRAWCONTEXT& context) {
  if (context.output_kind != OutputKind::Screen) return;
  screen_ = context.GetDC();
  restored_ = context.GetSelectedClipRegion();
  if (!restored_) CopyClipping();
}

ScreenClipScope::ScreenClipScope(HDC screen, const CRect& logical_rect) : screen_(screen) {
  CopyClipping();
  IntersectClipRect(screen_, logical_rect.left, logical_rect.top, logical_rect.right, logical_rect.bottom);
}

void ScreenClipScope::CopyClipping() {
  previous_.reset(CreateRectRgn(0, 0, 0, 0));
  // GetClipRgn answers 1 only if the device has a clipping region. Otherwise `restored_` becomes
  // null, and SelectClipRgn with null later removes the clipping altogether.
  if (GetClipRgn(screen_, previous_) != 1) previous_.reset();
  restored_ = previous_;
}

ScreenClipScope::ScreenClipScope(const DRAWCONTEXT& context, const CRect& logical_rect) : ScreenClipScope(context) {
  if (!screen_) return;
  IntersectClipRect(screen_, logical_rect.left, logical_rect.top, logical_rect.right, logical_rect.bottom);
}

ScreenClipScope::ScreenClipScope(const DRAWCONTEXT& context, HRGN device_region) : ScreenClipScope(context) {
  if (screen_) ExtSelectClipRgn(screen_, device_region, RGN_AND);
}

ScreenClipScope::~ScreenClipScope() {
  if (screen_) SelectClipRgn(screen_, restored_);
}
