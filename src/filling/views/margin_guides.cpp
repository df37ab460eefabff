#include "filling/views/margin_guides.h"

#include "model/attributes/pattern_table.h"
#include "model/drawing/draw_context.h"

namespace {

constexpr int kGuidePattern = 5;
constexpr int kTickLength = 360;

struct Guide {
  bool has_margin;
  CRect line;
  CRect ticks[2];
};

}  // namespace

void DrawMarginGuides(DRAWCONTEXT& context, const CRect& printable) {
  const CRect page = context.GetPageRect();
  const CRect area = context.PageToLogical(printable);
  const int l = area.left, t = area.top, r = area.right, b = area.bottom;
  const CRect outer = area.Inflated(kTickLength, kTickLength) & page;
  const CSize pixel = context.DeviceToLogicalExtent({1, 1});
  const int x = pixel.cx, y = pixel.cy;
  const Guide guides[] = {
      {l != page.left, {l, t, l + x, b}, {{outer.left, t - y, l, t}, {outer.left, b, l, b + y}}},
      {t != page.top, {l, t, r, t + y}, {{l - x, outer.top, l, t}, {r, outer.top, r + x, t}}},
      {r != page.right, {r - x, t, r, b}, {{r, t - y, outer.right, t}, {r, b, outer.right, b + y}}},
      {b != page.bottom, {l, b - y, r, b}, {{l - x, b, l, outer.bottom}, {r, b, r + x, outer.bottom}}},
  };

  CDC& dc = context.GetDC();
  const SaveDCScope state(dc);
  SetBrushOrgEx(dc, 0, 0, nullptr);
  SetBkMode(dc, TRANSPARENT);
  const auto light_grey = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
  for (const Guide& guide : guides) {
    if (!guide.has_margin) continue;
    context.FillRectWithBrush(guide.line, GetPatternBrush(kGuidePattern));
    for (const CRect& tick : guide.ticks) context.FillRectWithBrush(tick, light_grey);
  }
}
