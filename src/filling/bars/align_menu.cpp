/*
 * Draws the alignment menu, each item a picture with its name to the right. The command's distance
 * from ID_ALIGN_LEFT selects both bitmap and string, so the three runs of ids must keep the same
 * order.
 */
#include "filling/bars/align_menu.h"

#include "framework/base/module.h"
#include "framework/base/text.h"
#include "framework/gdi/device_context.h"
#include "model/images/dib.h"
#include "resources/command_ids.h"
#include "resources/desktop_ids.h"

namespace {

constexpr CSize kPictureOffset(2, 2);
constexpr int kTextGap = 5;
constexpr int kTextWidth = 40;

CDib PictureOf(UINT command) {
  CDib picture;
  picture.LoadFromResource(AfxGetInstanceHandle(), IDB_ALIGN_LEFT + command - ID_ALIGN_LEFT);
  return picture;
}

}  // namespace

CAlignMenu::CAlignMenu() : OwnerDrawnMenu(ID_ALIGN_LEFT, ID_ALIGN_JUSTIFY) {}

CSize CAlignMenu::MeasureItem(UINT command) const {
  const CSize size = PictureOf(command).GetSize();
  // The name is not measured but gets a fixed width: a 16 by 16 picture makes an item of 56 by 20.
  return {size.cx + kTextWidth, size.cy + 2 * kPictureOffset.cy};
}

void CAlignMenu::DrawItem(CDC& dc, UINT command, const CRect& item) const {
  const CDib picture = PictureOf(command);
  picture.Draw(dc, CRect(item.TopLeft() + kPictureOffset, picture.GetSize()));
  const std::string name = LoadText(IDS_ALIGN_LEFT + command - ID_ALIGN_LEFT);
  TextOut(dc, item.left + picture.GetSize().cx + kTextGap, item.top, name.c_str(), name.size());
}
