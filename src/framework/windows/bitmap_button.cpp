#include "framework/windows/bitmap_button.h"

#include "framework/base/module.h"
#include "framework/windows/later_functions.h"

namespace {

constexpr int kFocusInset = 3;
constexpr BYTE kDisabledOpacity = 70;

}  // namespace

void CBitmapButton::SetBitmap(UINT bitmap_id) {
  bitmap_.reset(static_cast<HBITMAP>(
      LoadImage(AfxGetInstanceHandle(), MAKEINTRESOURCE(bitmap_id), IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS)));
  Invalidate();
}

bool CBitmapButton::OnChildNotify(UINT message, WPARAM, LPARAM lparam, LRESULT& result) {
  if (message != WM_DRAWITEM) return false;
  DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
  result = TRUE;
  return true;
}

void CBitmapButton::DrawItem(const DRAWITEMSTRUCT& item) const {
  const bool pushed = item.itemState & ODS_SELECTED;
  CRect face = item.rcItem;
  DrawFrameControl(item.hDC, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));

  BITMAP picture{};
  GetObject(bitmap_, sizeof picture, &picture);
  const CPoint corner = face.CenterPoint() - CSize(picture.bmWidth / 2 - pushed, picture.bmHeight / 2 - pushed);
  const UniqueDC source(CreateCompatibleDC(item.hDC));
  const SelectScope selected(source, bitmap_);
  const BYTE opacity = item.itemState & ODS_DISABLED ? kDisabledOpacity : 255;
  BlendPicture(item.hDC, corner, {picture.bmWidth, picture.bmHeight}, source, opacity);

  face.InflateRect(-kFocusInset, -kFocusInset);
  if (item.itemState & ODS_FOCUS) DrawFocusRect(item.hDC, &face);
}
