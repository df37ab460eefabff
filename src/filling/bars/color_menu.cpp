/*
 * Draws a menu of colours, each item a swatch with its name beside it. A command's distance from
 * ID_COLOR_BLACK picks a palette entry through the table, so ids and table must keep the same
 * order. The optional automatic item follows the colours and shows the colour given to the
 * constructor.
 */
#include "filling/bars/color_menu.h"

#include "framework/base/text.h"
#include "framework/gdi/device_context.h"
#include "resources/command_ids.h"

namespace {

// The entries of the system's default palette, in the order of the menu.
constexpr UINT kPaletteEntries[] = {0, 1, 2, 3, 4, 5, 6, 12, 7, 13, 14, 15, 16, 17, 18, 19};
constexpr int kTextIndent = 50;
constexpr CSize kSwatchMargin(5, 2);

}  // namespace

CColorMenu::CColorMenu(bool with_automatic, COLORREF automatic_colour)
    : OwnerDrawnMenu(ID_COLOR_BLACK, with_automatic ? ID_COLOR_AUTOMATIC : ID_COLOR_AUTOMATIC - 1),
      automatic_colour_(automatic_colour) {}

COLORREF CColorMenu::ColorFromId(UINT id) {
  // The automatic command falls outside the range too and yields -1, which is why DrawItem tests
  // for it first.
  if (id < ID_COLOR_BLACK || id >= ID_COLOR_AUTOMATIC) return static_cast<COLORREF>(-1);
  PALETTEENTRY entry;
  const auto palette = static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE));
  if (!GetPaletteEntries(palette, kPaletteEntries[id - ID_COLOR_BLACK], 1, &entry))
    return GetSysColor(COLOR_WINDOWTEXT);
  return RGB(entry.peRed, entry.peGreen, entry.peBlue);
}

CSize CColorMenu::MeasureItem(UINT command) const {
  const std::string name = LoadText(command);
  CSize size;
  GetTextExtentPoint32(CClientDC(nullptr), name.c_str(), name.size(), &size);
  return {size.cx + kTextIndent, size.cy};
}

void CColorMenu::DrawItem(CDC& dc, UINT command, const CRect& item) const {
  const std::string name = LoadText(command);
  TextOut(dc, item.left + kTextIndent, item.top, name.c_str(), name.size());

  const CBrush brush(CreateSolidBrush(command == ID_COLOR_AUTOMATIC ? automatic_colour_ : ColorFromId(command)));
  const SelectScope fill(dc, brush);
  const SelectScope outline(dc, GetStockObject(BLACK_PEN));
  // An item at 0, 0 that is 16 high gets a swatch from 5 to 45 across and 2 to 14 down.
  const CRect swatch =
      CRect(item.left, item.top, item.left + kTextIndent, item.bottom).Inflated(-kSwatchMargin.cx, -kSwatchMargin.cy);
  Rectangle(dc, swatch.left, swatch.top, swatch.right, swatch.bottom);
}
