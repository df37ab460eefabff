/*
 * Paints an owner-drawn button from its icon, caption and latch. The WM_DRAWITEM that comes back
 * to the button leads to DrawItem, which asks the window for its pushed and focus state and
 * prepares the device context that the drawing helpers rely on. The setters only store what the
 * next painting reads.
 */
#include "framework/windows/icon_button.h"

#include <algorithm>

#include "framework/base/module.h"
#include "framework/gdi/draw_path.h"

namespace {

constexpr int kIconSize = 32;
constexpr int kFocusInset = 3;
constexpr UINT kCaptionFormat = DT_WORDBREAK | DT_CENTER | DT_NOPREFIX;

void DrawEdges(HDC dc, const CRect& face, bool sunken) {
  const auto [l, t, r, b] = face;
  Rectangle(dc, l, t, r, b);
  // Sunken, the highlight covers the outline's right and bottom sides. Raised, it covers the left
  // and top, and the shadow lies just inside the black that remains.
  if (sunken) {
    DrawPath(dc, GetSysColor(COLOR_BTNHIGHLIGHT), {{r - 1, t + 1}, {r - 1, b - 1}, {l, b - 1}});
    DrawPath(dc, GetSysColor(COLOR_BTNSHADOW), {{l + 1, b - 1}, {l + 1, t + 1}, {r - 1, t + 1}});
  } else {
    DrawPath(dc, GetSysColor(COLOR_BTNHIGHLIGHT), {{l, b - 2}, {l, t}, {r - 1, t}});
    DrawPath(dc, GetSysColor(COLOR_BTNSHADOW), {{r - 2, t + 1}, {r - 2, b - 2}, {l, b - 2}});
  }
}

void DrawFocusFrame(HDC dc, const CRect& frame) {
  const CPen dots(CreatePen(PS_DOT, 1, RGB(0, 0, 0)));
  const SelectScope selection(dc, dots);
  // The null brush that DrawItem selected keeps this from filling over the icon.
  Rectangle(dc, frame.left, frame.top, frame.right, frame.bottom);
}

}  // namespace

bool CIconButton::Create(DWORD style, const CRect& rect, HWND parent, UINT id) {
  return CWnd::Create("BUTTON", nullptr, style | BS_OWNERDRAW, rect, parent, id);
}

void CIconButton::SetIcons(UINT icon_id, UINT disabled_icon_id) {
  icon_id_ = icon_id;
  disabled_icon_id_ = disabled_icon_id;
}

void CIconButton::SetCaption(std::string caption, COLORREF colour) {
  caption_ = std::move(caption);
  caption_colour_ = colour;
}

bool CIconButton::OnChildNotify(UINT message, WPARAM, LPARAM lparam, LRESULT& result) {
  if (message != WM_DRAWITEM) return false;
  DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
  result = TRUE;
  return true;
}

void CIconButton::DrawItem(const DRAWITEMSTRUCT& item) {
  const HDC dc = item.hDC;
  const LRESULT state = SendMessage(BM_GETSTATE);
  const bool sunken = latched_ || (state & BST_PUSHED);
  const bool disabled = disabled_icon_id_ && !IsWindowEnabled(hwnd());  // Without that icon it never looks so.

  const SaveDCScope saved(dc);
  SetMapMode(dc, MM_TEXT);
  SetBkMode(dc, TRANSPARENT);
  SelectObject(dc, GetStockObject(NULL_BRUSH));
  SelectObject(dc, GetStockObject(BLACK_PEN));
  CRect face = item.rcItem;
  IntersectClipRect(dc, face.left, face.top, face.right, face.bottom);
  FillRect(dc, &face, GetSysColorBrush(COLOR_BTNFACE));

  --face.right;
  --face.bottom;
  DrawEdges(dc, face, sunken);
  DrawButtonIcon(dc, face, sunken, disabled);
  if (state & BST_FOCUS) {
    // The caption is then laid out in the smaller face too. Opposite sides shrink alike, so its
    // centre stays put.
    face.InflateRect(-kFocusInset, -kFocusInset);
    DrawFocusFrame(dc, face);
  }
  DrawCaption(dc, face, sunken, disabled);
}

void CIconButton::DrawButtonIcon(HDC dc, const CRect& face, bool sunken, bool disabled) const {
  CPoint place = face.TopLeft() + CSize(1, 1);
  // A face 40 high puts the icon 20 - 16 = 4 below its top.
  if (centred_) place.y = face.top + face.Height() / 2 - kIconSize / 2;
  if (centred_ && caption_.empty()) place.x = face.left + face.Width() / 2 - kIconSize / 2;
  if (sunken) place = place + CSize(1, 1);
  const UINT id = disabled ? disabled_icon_id_ : icon_id_;
  DrawIcon(dc, place.x, place.y, LoadIcon(AfxGetInstanceHandle(), MAKEINTRESOURCE(id)));
}

void CIconButton::DrawCaption(HDC dc, CRect area, bool sunken, bool disabled) const {
  area.left += kIconSize;
  if (caption_.empty() || area.left >= area.right) return;
  CRect needed = area;
  // DT_CALCRECT draws nothing; it only sets the height that the wrapped text takes.
  DrawText(dc, caption_.c_str(), -1, &needed, kCaptionFormat | DT_CALCRECT);
  // With 60 available and 20 needed, top and bottom each give up 20. Text that is too tall gives
  // up nothing and starts at the top.
  area.InflateRect(0, -std::max(0, (area.Height() - needed.Height()) / 2));

  const auto draw = [&](int shift, COLORREF colour) {
    CRect rect = area + CPoint(shift, shift);
    SetTextColor(dc, colour);
    DrawText(dc, caption_.c_str(), -1, &rect, kCaptionFormat);
  };
  if (disabled) {
    // The light copy, one pixel down and right, must go first so that the shadow-coloured text
    // lies over it and looks engraved.
    draw(1, GetSysColor(COLOR_BTNHIGHLIGHT));
    draw(0, GetSysColor(COLOR_BTNSHADOW));
  } else {
    draw(sunken ? 1 : 0, caption_colour_);
  }
}
