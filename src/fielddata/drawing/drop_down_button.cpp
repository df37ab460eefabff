#include "fielddata/drawing/drop_down_button.h"

#include "framework/gdi/device_context.h"

namespace {

// In pixels, like the width of the button. Each row of the arrow is two pixels narrower than the one above.
int ArrowRows(int button_width) {
  if (button_width > 25) return 6;
  if (button_width > 13) return 4;
  return button_width > 7 ? 3 : 0;
}

}  // namespace

void DrawDropDownButton(CDC& dc, const CRect& rect) {
  if (dc.IsPrinting()) return;

  // Laid out in pixels, so that the edges are one pixel wide at every zoom.
  CRect button = dc.LPtoDP(rect);
  // Where a pixel is an odd number of twips, the button leaves its first column to the field.
  const int twips_per_pixel = dc.DPtoLP(CRect(0, 0, 1, 1)).Width();
  if (twips_per_pixel % 2 != 0) ++button.left;
  const SaveDCScope saved(dc);
  const auto fill = [&](const CRect& pixels, COLORREF colour) { dc.FillSolidRect(dc.DPtoLP(pixels & button), colour); };
  const auto [left, top, right, bottom] = static_cast<const RECT&>(button);
  constexpr COLORREF kBlack = RGB(0, 0, 0);

  fill(button, GetSysColor(COLOR_BTNFACE));
  fill({left + 1, top + 1, left + 2, bottom - 1}, GetSysColor(COLOR_BTNHIGHLIGHT));
  fill({left + 1, top + 1, right - 2, top + 2}, GetSysColor(COLOR_BTNHIGHLIGHT));
  fill({right - 2, top + 1, right - 1, bottom - 1}, GetSysColor(COLOR_BTNSHADOW));
  fill({left + 1, bottom - 2, right - 1, bottom - 1}, GetSysColor(COLOR_BTNSHADOW));
  fill({right - 1, top, right, bottom}, kBlack);
  fill({left + 1, bottom - 1, right, bottom}, kBlack);

  const int rows = ArrowRows(button.Width());
  const int arrow_top = (top + bottom) / 2 - 1;
  const CPoint tip((left + right - 1) / 2, arrow_top + rows - 1);
  for (int row = 0; row < rows; ++row) fill({tip.x - row, tip.y - row, tip.x + row + 1, tip.y - row + 1}, kBlack);
}
