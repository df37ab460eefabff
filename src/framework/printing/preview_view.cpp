/*
 * Shows a view's printed pages in place of the frame's usual content until the user closes the
 * preview. `Open` creates the preview, lets it take over the frame and adds the button bar;
 * `Close` undoes this and tells the printing view. Commands, keys and the wheel change the page,
 * the zoom or the scroll position, and `Refresh` brings buttons, scroll bars and window into line.
 * Drawing gets its sheets from `PictureOf`, which records each page when it is first needed.
 */
#include "framework/printing/preview_view.h"

#include <algorithm>
#include <iterator>

#include "framework/base/text.h"
#include "framework/documents/document.h"
#include "framework/gdi/device_context.h"
#include "resources/framework_ids.h"
#include "resources/printing_ids.h"

namespace {

constexpr int kFitWindow = 0;
// Indexed by `zoom_level_`. Much of the code tests for level 0 to mean fitting the window, so
// `kFitWindow` must stay first.
constexpr int kZoomPercents[] = {kFitWindow, 100, 200};
constexpr int kLastZoomLevel = static_cast<int>(std::size(kZoomPercents)) - 1;
constexpr int kMargin = 10;
constexpr int kScrollLine = 48;

}  // namespace

bool CPreviewView::Open(CView& printing_view, std::unique_ptr<CPrintInfo> info) {
  CFrameWnd* frame = printing_view.GetParentFrame();
  if (!frame || !info->printer_dc) return false;
  CCreateContext context{.view_class = RuntimeClass<CPreviewView>(), .document = printing_view.GetDocument()};
  auto* preview = static_cast<CPreviewView*>(CreateFromContext(context, frame->hwnd(), AFX_IDW_PREVIEW, {}, 0));
  if (!preview) return false;
  preview->printing_view_ = &printing_view;
  preview->two_pages_ = info->preview_pages > 1;
  preview->info_ = std::move(info);
  preview->TakeOver(*frame);
  if (!preview->bar_.Create(frame->hwnd())) {
    // From `TakeOver` on, a failure has to go through `Close` to give the frame back. The earlier
    // returns come before the frame has been changed.
    preview->Close();
    return false;
  }
  // The bar is a child of the frame, so without this its commands would not be sent to the
  // preview.
  preview->bar_.SetOwner(preview->hwnd());
  frame->RecalcLayout();
  preview->ShowWindow(SW_SHOW);
  preview->Refresh();
  return true;
}

// The order matters: the active view is noted before it is replaced, and preview mode frees
// `AFX_IDW_PANE_FIRST` before this window takes it.
void CPreviewView::TakeOver(CFrameWnd& frame) {
  frame_ = &frame;
  previous_active_view_ = frame.GetActiveView();
  frame.OnSetPreviewMode(true);
  SetWindowLongPtr(hwnd(), GWLP_ID, AFX_IDW_PANE_FIRST);
  frame.SetActiveView(this);
  // The close box of a program's own frame closes only the preview. A frame inside a host's window is closed by the
  // host, which does not wait, so there the closing goes on.
  frame.SetCloseProc([preview = Watched(this), in_host = (frame.GetStyle() & WS_CHILD) != 0] {
    // True lets the frame go on closing. That also happens when the preview is already gone.
    const bool go_on = in_host || !preview;
    if (preview) preview->Close();
    return go_on;
  });
}

void CPreviewView::Close() {
  // Destroying the window may end this object, so everything after `DestroyWindow` works with
  // these copies and no member.
  const Watched<CFrameWnd> frame = frame_;
  const Watched<CView> printing_view = printing_view_;
  const Watched<CView> previous_active_view = previous_active_view_;
  DestroyWindow();
  if (frame) {
    frame->SetCloseProc(nullptr);
    // Comes after the preview's window is gone, since the old pane now gets its id back.
    frame->OnSetPreviewMode(false);
    frame->RecalcLayout();
    frame->SetActiveView(previous_active_view);
  }
  if (!printing_view) return;
  printing_view->SetFocus();
  printing_view->OnEndPrintPreview();
}

void CPreviewView::OnDestroy() {
  // The bar is the frame's child, not this window's, and would otherwise outlive the preview.
  bar_.DestroyWindow();
  CView::OnDestroy();
}

const MessageMap& CPreviewView::GetMessageMap() const {
  static const MessageMap map = CView::GetMessageMap().With({
      on::Command(ID_PREVIEW_PRINT, &CPreviewView::OnPrintButton),
      on::Command(ID_PREVIEW_PREVIOUS, &CPreviewView::OnPrevious),
      on::Command(ID_PREVIEW_NEXT, &CPreviewView::OnNext),
      on::Command(ID_PREVIEW_TWO_PAGES, &CPreviewView::OnTwoPages),
      on::Command(ID_PREVIEW_ZOOM_IN, &CPreviewView::OnZoom),
      on::Command(ID_PREVIEW_ZOOM_OUT, &CPreviewView::OnZoom),
      on::Command(ID_PREVIEW_CLOSE, &CPreviewView::Close),
      on::Message(WM_MOUSEWHEEL, &CPreviewView::OnWheel),
  });
  return map;
}

// The document takes no commands while it is previewed.
bool CPreviewView::OnCmdMsg(const Command& command) { return CWnd::OnCmdMsg(command); }

void CPreviewView::OnUpdate(CView*, LPARAM, CObject*) {
  // The pictures are recordings of the old content, so a change to the document makes all of them
  // stale.
  pictures_.clear();
  Invalidate();
}

// `two_pages_` is kept while zoomed in, so both pages return when the zoom goes back to fitting.
int CPreviewView::PagesSideBySide() const { return two_pages_ && zoom_level_ == 0 ? 2 : 1; }

// Each page has a sheet of its own, which need not be the size or the way up of the others.
CSize CPreviewView::SheetSize(int page) {
  const int percent = kZoomPercents[zoom_level_];
  const int screen_dots = CClientDC(hwnd()).GetDeviceCaps(LOGPIXELSX);
  // Without the printing view no page can be recorded, and the printer's present sheet has to do.
  const CSize actual =
      printing_view_ ? PictureOf(page).SheetSize(screen_dots) : PagePicture::SheetSize(info_->printer_dc, screen_dots);
  if (percent != kFitWindow) return {MulDiv(actual.cx, percent, 100), MulDiv(actual.cy, percent, 100)};

  const CRect client = GetClientRect();
  // A margin goes on both sides of each sheet. At a width of 800, two pages get (800 - 10) / 2 -
  // 10 = 385 each.
  const int most_width = (client.Width() - kMargin) / PagesSideBySide() - kMargin;
  // The height may be the tighter limit. For an 800 by 1000 sheet in a window 620 high it allows
  // 600 * 800 / 1000 = 480, so 385 wins and the sheet becomes 385 by 481.
  const int width = std::min(most_width, MulDiv(client.Height() - 2 * kMargin, actual.cx, actual.cy));
  return {width, MulDiv(width, actual.cy, actual.cx)};
}

std::vector<CRect> CPreviewView::SheetRects() {
  std::vector<CSize> sheets;
  for (int page = page_; page < page_ + PagesSideBySide() && page <= info_->dialog->page_count(); ++page) {
    sheets.push_back(SheetSize(page));
  }
  // There is one gap fewer than there are sheets: two of 300 make -10 + 310 + 310 = 610.
  int width = -kMargin;
  for (const CSize sheet : sheets) width += sheet.cx + kMargin;
  const CRect client = GetClientRect();
  // A row too wide to centre starts at the margin, and the scroll position shifts it from there.
  int left = std::max<int>((client.Width() - width) / 2, kMargin) - GetScrollPos(hwnd(), SB_HORZ);
  std::vector<CRect> rects;
  for (const CSize sheet : sheets) {
    const int top = std::max<int>((client.Height() - sheet.cy) / 2, kMargin) - GetScrollPos(hwnd(), SB_VERT);
    rects.emplace_back(CPoint(left, top), sheet);
    left += sheet.cx + kMargin;
  }
  return rects;
}

PagePicture& CPreviewView::PictureOf(int page) {
  if (const auto found = pictures_.find(page); found != pictures_.end()) return found->second;
  info_->current_page = page;
  // Must come between setting the page and making the picture: the view may change the printer's
  // paper for this page, and the picture measures the sheet as it is made. Callers make sure that
  // `printing_view_` is still there.
  printing_view_->OnPrepareSheet(info_->printer_dc, *info_);
  return pictures_.try_emplace(page, *printing_view_, *info_).first->second;
}

void CPreviewView::OnDraw(CDC& dc) {
  if (printing_view_) {
    int page = page_;
    for (const CRect& sheet : SheetRects()) {
      PictureOf(page++).Draw(dc, sheet);
      const CRect edge = sheet.Inflated(1, 1);
      FrameRect(dc, &edge, GetSysColorBrush(COLOR_WINDOWFRAME));
      // Takes the finished sheet out of the clip region, so that the background can be filled last
      // without painting over it or flickering.
      ExcludeClipRect(dc, edge.left, edge.top, edge.right, edge.bottom);
    }
  }
  dc.FillSolidRect(GetClientRect(), GetSysColor(COLOR_APPWORKSPACE));
}

void CPreviewView::Refresh() {
  // Keeps the current page and the next, even if only one is shown, so turning forward from 3 to 4
  // finds 4 already recorded if it was displayed.
  std::erase_if(pictures_, [this](const auto& picture) { return picture.first < page_ || picture.first > page_ + 1; });
  SetFocus();  // Away from the button that was pressed, so that the keys work.
  const int page_count = info_->dialog->page_count();
  const auto enable = [this](UINT id, bool enabled) { ::EnableWindow(GetDlgItem(bar_.hwnd(), id), enabled); };
  enable(ID_PREVIEW_PREVIOUS, page_ > 1);
  // Enabled while a page lies beyond those shown: of 5 pages, two at a time, page 3 can go on and
  // page 4 cannot. `TurnPage` applies the same rule, as keys and wheel bypass the button.
  enable(ID_PREVIEW_NEXT, page_ + PagesSideBySide() <= page_count);
  enable(ID_PREVIEW_TWO_PAGES, page_count > 1 && zoom_level_ == 0);
  enable(ID_PREVIEW_ZOOM_IN, zoom_level_ < kLastZoomLevel);
  enable(ID_PREVIEW_ZOOM_OUT, zoom_level_ > 0);
  // The caption names what a press will do, not the present state.
  SetDlgItemText(bar_.hwnd(), ID_PREVIEW_TWO_PAGES,
                 LoadText(two_pages_ ? IDS_PREVIEW_ONE_PAGE : ID_PREVIEW_TWO_PAGES).c_str());
  UpdateScrollBars();
  Invalidate();
}

void CPreviewView::UpdateScrollBars() {
  const CSize sheet = SheetSize(page_);
  // The range includes its last value, hence the -1. A sheet of 1000 in a window of 600 has the
  // range 0 to 1019 and scrolls to 420 at most, which leaves a margin of 10 at the far end. An
  // empty range removes the bar.
  const auto set = [this](int bar, int sheet_length, int window_length) {
    const SCROLLINFO scroll{sizeof scroll,
                            SIF_RANGE | SIF_PAGE,
                            0,
                            zoom_level_ == 0 ? 0 : sheet_length + 2 * kMargin - 1,
                            static_cast<UINT>(window_length),
                            0,
                            0};
    SetScrollInfo(hwnd(), bar, &scroll, TRUE);
  };
  // The first bar may come or go, which changes the room for the second.
  set(SB_HORZ, sheet.cx, GetClientRect().Width());
  set(SB_VERT, sheet.cy, GetClientRect().Height());
}

void CPreviewView::OnSize(UINT, int, int) {
  // Size messages can arrive while the window is being created, before `Open` has handed over the
  // print info.
  if (!info_) return;
  UpdateScrollBars();
  Invalidate();
}

void CPreviewView::Scroll(int bar, UINT code) {
  SCROLLINFO scroll{sizeof scroll, SIF_ALL, 0, 0, 0, 0, 0};
  if (zoom_level_ == 0 || !GetScrollInfo(hwnd(), bar, &scroll)) return;
  const int page = static_cast<int>(scroll.nPage);
  int position = scroll.nPos;
  // The left and right codes have the same values as up and down, so these tests serve both bars.
  if (code == SB_LINEUP) position -= kScrollLine;
  if (code == SB_LINEDOWN) position += kScrollLine;
  if (code == SB_PAGEUP) position -= page;
  if (code == SB_PAGEDOWN) position += page;
  if (code == SB_THUMBTRACK) position = scroll.nTrackPos;
  // The position may be out of range here. `SetScrollPos` confines it, and `SheetRects` reads it
  // back from the bar.
  SetScrollPos(hwnd(), bar, position, TRUE);
  Invalidate();
}

void CPreviewView::OnKeyDown(UINT key, UINT, UINT) {
  switch (key) {
    case VK_ESCAPE:
      return Close();
    case VK_PRIOR:
      return OnPrevious();
    case VK_NEXT:
      return OnNext();
    case VK_UP:
    case VK_DOWN:
      return Scroll(SB_VERT, key == VK_UP ? SB_LINEUP : SB_LINEDOWN);
    case VK_LEFT:
    case VK_RIGHT:
      return Scroll(SB_HORZ, key == VK_LEFT ? SB_LINELEFT : SB_LINERIGHT);
    default:
      Default();
  }
}

LRESULT CPreviewView::OnWheel(WPARAM keys_and_delta, LPARAM) {
  const bool forward = GET_WHEEL_DELTA_WPARAM(keys_and_delta) > 0;
  if (zoom_level_ == 0) {
    TurnPage(forward ? -1 : 1);
  } else {
    Scroll(SB_VERT, forward ? SB_LINEUP : SB_LINEDOWN);
  }
  return 0;
}

void CPreviewView::TurnPage(int step) {
  // Pages turn one at a time even when two are shown, so 1 and 2 are followed by 2 and 3.
  const bool at_end = step < 0 ? page_ == 1 : page_ + PagesSideBySide() > info_->dialog->page_count();
  if (at_end) return;
  page_ += step;
  SetScrollPos(hwnd(), SB_VERT, 0, TRUE);
  Refresh();
}

void CPreviewView::OnTwoPages() {
  two_pages_ = !two_pages_;
  Refresh();
}

void CPreviewView::OnZoom(UINT id) {
  // The same handler serves both buttons, so the id gives the direction.
  zoom_level_ = std::clamp(zoom_level_ + (id == ID_PREVIEW_ZOOM_IN ? 1 : -1), 0, kLastZoomLevel);
  Refresh();
}

void CPreviewView::OnPrintButton() {
  // `Close` may end this object, so the view to print from is noted first. Printing starts only
  // once the frame is back to normal.
  const Watched<CView> printing_view = printing_view_;
  Close();
  if (printing_view) printing_view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
}
