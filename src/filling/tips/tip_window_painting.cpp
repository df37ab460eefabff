/*
 * Draws the tip bar and works out where its text and links lie. DoPaint first has the environment
 * supply a tip if there is none, then measures the visible part of the window once and hands that
 * rectangle to the edge, link and text drawing, so that they agree on one bottom line. A paint of
 * just a part may be put off by DeferToFullRepaint, which invalidates the whole bar instead.
 * OpenEditor uses the same text rectangle and style as RenderText, so the text keeps its place
 * when editing starts.
 */
#include <algorithm>
#include <utility>

#include "fielddata/text/tip_drawing.h"
#include "filling/tips/tip_context_dialog.h"
#include "filling/tips/tip_environment.h"
#include "filling/tips/tip_window.h"
#include "framework/base/text.h"
#include "framework/documents/frame_window.h"
#include "framework/gdi/draw_path.h"
#include "model/fonts/typeface_table.h"
#include "resources/tips_ids.h"

namespace {

// Shared by the bar and its editor, so that the open editor blends into the bar.
constexpr COLORREF kPaper = RGB(255, 255, 220);

// Pixels.
constexpr int kTextMargin = 10;
constexpr int kLinkHeight = 20;
constexpr int kLinkLeftMargin = 20;
constexpr int kLinkRightMargin = 30;
constexpr int kLinkRows = 3;  // An empty one lies below them.

constexpr uint16_t kArial = 1;
constexpr uint16_t kLargeTextSize = 200;
constexpr uint16_t kSmallTextSize = 160;

// ETO_CLIPPED cuts a caption that is too long at the right edge of its place. Without ETO_OPAQUE
// the rectangle is not filled, so the paper must have been painted before.
void DrawLink(HDC dc, const CRect& place, const std::string& caption) {
  ExtTextOut(dc, place.left, place.top, ETO_CLIPPED, &place, caption.data(), static_cast<UINT>(caption.size()),
             nullptr);
}

}  // namespace

// A fresh client DC is clipped to what shows of the window, while the DC of a paint is also
// clipped to the area being updated.
CRect TIPWINDOW::GetWindowClipBox() const { return CClientDC(hwnd()).GetClipBox(); }

// A docked bar is as long as the screen is high, and its frame cuts it off.
CRect TIPWINDOW::GetVisibleRect(const CRect& window_clip) const {
  // The bottom alone is trimmed: with a client height of 1080 and a clip that ends at 700, the
  // links are laid out upwards from 700.
  CRect rect = GetClientRect();
  rect.bottom = std::min(rect.bottom, window_clip.bottom);
  return rect;
}

// Rows count from the top. With a visible bottom of 400, row 0 spans 320 to 340 and row 2 spans
// 360 to 380, which leaves 20 pixels free below.
CRect TIPWINDOW::GetPlace(int row, const CRect& visible) {
  const int bottom = visible.bottom - (kLinkRows - row) * kLinkHeight;
  return {kLinkLeftMargin, bottom - kLinkHeight, visible.right - kLinkRightMargin, bottom};
}

// The text ends a margin above link row 0, whether or not a link is shown there: at 310 for a
// visible bottom of 400.
CRect TIPWINDOW::GetTextRect(const CRect& visible) const {
  return CRect(0, 0, GetClientRect().right, GetPlace(0, visible).top).Inflated(-kTextMargin, -kTextMargin);
}

// The tip's own typeface and size give way to the bar's; the rest of its style is kept.
TextStyle TIPWINDOW::GetTextStyle() const {
  TextStyle style = style_;
  style.format.typeface = TYPEFACETABLE::StandardIndex(kArial);
  style.format.size = large_text_ ? kLargeTextSize : kSmallTextSize;
  return style;
}

void TIPWINDOW::RedrawText() {
  const CRect client = GetClientRect();
  InvalidateRect({client.left + 3, client.top + 3, client.right - 2, client.bottom - 2});
}

void TIPWINDOW::OpenEditor() {
  if (!hwnd() || editor_.IsOpen()) return;
  format_panel_ = environment_ ? environment_->GetCharFormatPanel() : nullptr;
  EditParameters parameters{
      .parent = hwnd(), .window_rect = GetTextRect(GetVisibleRect()), .style = GetTextStyle(), .text = text_};
  {
    // The editor wants its box in logical units too. The block ends the mapping and gives back the
    // DC before the window is changed.
    CClientDC dc(hwnd());
    const TWIPSMAPPING mapping(dc);
    parameters.box = dc.DPtoLP(parameters.window_rect).Size();
  }
  // Keeps the bar's own painting from drawing over the editor, which is a child window.
  ModifyStyle(0, WS_CLIPCHILDREN);
  editor_.Create(*this);
  editor_.SetColor(kPaper);
  if (editor_.Open(parameters)) OnCharFormatChanged(parameters.style.format);
}

bool TIPWINDOW::OnEraseBkgnd(CDC& dc) {
  dc.FillSolidRect(GetClientRect(), kPaper);
  return true;
}

// The links follow the bottom of what can be seen, so when a part of the bar is uncovered all of it is out of date. A
// paint of all that can be seen needs no other: docked, the bar's outer edge lies under its dock bar.
bool TIPWINDOW::DeferToFullRepaint(const CRect& clip, const CRect& window_clip) {
  // The clip is compared with the layout as it would be drawn now, so both sides use the same
  // visible bottom.
  const CRect visible = GetVisibleRect(window_clip);
  const CRect first_place = GetPlace(0, visible);
  const bool only_links = clip.top == first_place.top || clip.left == first_place.left;
  const bool whole = clip == visible || clip == window_clip;
  // The exchange stands first so that the flag is cleared whichever test lets the paint through.
  // Behind the others it could be skipped, and a stale flag would let a later partial paint pass.
  if (std::exchange(full_repaint_, false) || only_links || whole) return false;
  // Marks the paint that Invalidate brings about, which then goes ahead whatever its clip. Without
  // the mark, paints could go on putting themselves off.
  full_repaint_ = true;
  Invalidate();
  return true;
}

void TIPWINDOW::DoPaint(CDC& dc) {
  // Comes before any measuring, since a refresh may change what there is to draw.
  if (text_.empty() && environment_ && !environment_->HasTip()) environment_->RefreshTip();
  const CRect window_clip = GetWindowClipBox();
  if (DeferToFullRepaint(dc.GetClipBox(), window_clip)) return;

  const CRect visible = GetVisibleRect(window_clip);
  dc.FillSolidRect(GetClientRect(), kPaper);
  if (!IsFloating()) DrawDockedEdge(dc, visible);
  DrawLinks(dc, visible);
  if (!text_.empty()) RenderText(dc, visible);
}

void TIPWINDOW::DrawDockedEdge(CDC& dc, const CRect& visible) const {
  const CFrameWnd* frame = GetDockingFrame();
  // Both centres are in screen coordinates, hence the ClientToScreen. A bar centred at 100 in a
  // frame centred at 500 is at the left, and so is one exactly in the middle.
  const bool at_left =
      !frame || GetWindowRect().CenterPoint().x <= frame->ClientToScreen(frame->GetClientRect()).CenterPoint().x;
  const int inset = at_left ? 2 : 0;
  const auto [left, top, right, bottom] = static_cast<const RECT&>(visible);
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);

  DrawPath(dc, RGB(0, 0, 0), {{left - 1, bottom}, {right, bottom}, {right, top}});
  DrawPath(dc, face, {{right, top}, {left + inset - 2, top}});
  if (at_left) DrawPath(dc, face, {{left, top}, {left, bottom}});
  DrawPath(dc, GetSysColor(COLOR_BTNHIGHLIGHT),
           {{left + inset - 1, bottom - 1}, {right - 1, bottom - 1}, {right - 1, top + 1}});
  DrawPath(dc, shadow, {{right - 1, top + 1}, {left + inset - 1, top + 1}});
  if (at_left) DrawPath(dc, shadow, {{left + 1, top + 1}, {left + 1, bottom - 1}});
  // Two nested rings fill the border inside the shadow lines. At the left, in a visible area of
  // 200 by 400, they start at (2, 2) and (3, 3).
  for (const int i : {0, 1}) {
    const CRect ring(left + inset + i, top + i + 2, right - i - 2, bottom - i - 2);
    DrawPath(dc, face,
             {{ring.left, ring.bottom},
              ring.BottomRight(),
              {ring.right, ring.top},
              ring.TopLeft(),
              {ring.left, bottom + i}});
  }
}

void TIPWINDOW::DrawLinks(CDC& dc, const CRect& visible) const {
  static constexpr std::pair<Link, UINT> kCaptions[] = {
      {Link::PriorPage, IDS_TIP_PRIOR_PAGE}, {Link::More, IDS_TIP_MORE}, {Link::Close, IDS_TIP_CLOSE}};
  // Lives until the method ends, so it covers the drawing of all the captions.
  const TIPTEXTDC link_style(dc, large_text_);
  for (const auto& [link, caption_id] : kCaptions) {
    if (const std::optional<CRect> place = GetButtonRect(link, visible)) DrawLink(dc, *place, LoadText(caption_id));
  }
}

void TIPWINDOW::RenderText(CDC& dc, const CRect& visible) const {
  // Must be in force before DPtoLP, which turns the pixel rectangle into the units that the text
  // is drawn in.
  const TWIPSMAPPING mapping(dc);
  editor_.DrawFormattedText(dc, {}, text_, GetTextStyle(), dc.DPtoLP(GetTextRect(visible)));
}
