#include "model/drawing/screen_clip.h"

#include "model/drawing/draw_context.h"

ScreenClipScope::ScreenClipScope(const DRAWCONTEXT& context) {
  if (context.output_kind != OutputKind::Screen) return;
  screen_ = context.GetDC();
  previous_.reset(CreateRectRgn(0, 0, 0, 0));
  if (GetClipRgn(screen_, previous_) != 1) previous_.reset();
}

ScreenClipScope::ScreenClipScope(const DRAWCONTEXT& context, const CRect& logical_rect) : ScreenClipScope(context) {
  if (!screen_) return;
  IntersectClipRect(screen_, logical_rect.left, logical_rect.top, logical_rect.right, logical_rect.bottom);
}

ScreenClipScope::ScreenClipScope(const DRAWCONTEXT& context, HRGN device_region) : ScreenClipScope(context) {
  if (screen_) ExtSelectClipRgn(screen_, device_region, RGN_AND);
}

ScreenClipScope::~ScreenClipScope() {
  if (screen_) SelectClipRgn(screen_, previous_);
}
