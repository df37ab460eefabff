/*
 * Divides a window into one or two rows and columns of views, with a vertical scroll bar beside
 * each row. The optional split positions are the shared state: SplitAt sets or clears them,
 * creating or destroying panes to match, and RecalcLayout places the children accordingly. A
 * child's control id encodes its place, so panes and bars are looked up by id. The keyboard moves
 * an inverted tracker, whose final point goes to SplitAt.
 */
#include "framework/windows/splitter.h"

#include <algorithm>

#include "framework/base/module.h"
#include "framework/base/scope.h"
#include "framework/documents/frame_window.h"
#include "framework/windows/system_cursor.h"

namespace {

constexpr int kIdsInRow = 16;
constexpr int kBarThickness = 5;
constexpr int kTrackerStep = 16;

// Row 1, column 0 gets the first id plus 16; FindPane reverses this by division.
UINT PaneId(int row, int column) { return AFX_IDW_PANE_FIRST + row * kIdsInRow + column; }

struct Span {
  int start;
  int end;
};

// A split at 100 in a length of 300 gives 0 to 100 and 105 to 300. If the length shrinks to 80,
// the first part gets it all and the second is empty, while the stored split is untouched.
Span SpanOf(int index, std::optional<int> split, int length) {
  if (!split) return {0, length};
  const int end_of_first = std::min(*split, length);
  return index == 0 ? Span{0, end_of_first} : Span{std::min(end_of_first + kBarThickness, length), length};
}

// Which of the two parts would be too small, if one would.
std::optional<int> CrampedPart(int split, int length, int least) {
  if (split < least) return 0;
  // With a length of 300, a split at 270 and a least of 30, the second part would have only 300 -
  // 270 - 5 = 25.
  if (length - split - kBarThickness < least) return 1;
  return std::nullopt;
}

}  // namespace

bool CSplitterWnd::Create(CWnd& parent, CSize least_pane, const CCreateContext& context, UINT id) {
  context_ = context;
  least_pane_ = least_pane;
  const char* window_class = AfxRegisterWndClass(0, SystemCursor(IDC_ARROW), GetSysColorBrush(COLOR_BTNFACE));
  return CWnd::Create(window_class, nullptr, WS_VISIBLE | WS_CLIPCHILDREN, {}, parent.hwnd(), id) &&
         CreateScrollBarCtrl(0) && CreatePane(0, 0);
}

CView* CSplitterWnd::GetPane(int row, int column) const {
  return dynamic_cast<CView*>(FromHandle(GetDlgItem(hwnd(), PaneId(row, column))));
}

std::optional<CSplitterWnd::Cell> CSplitterWnd::FindPane(const CWnd& pane) const {
  if (pane.GetParent() != this) return std::nullopt;
  const int index = static_cast<int>(pane.GetDlgCtrlID()) - AFX_IDW_PANE_FIRST;
  if (index < 0 || index >= kMostPanes * kIdsInRow) return std::nullopt;
  return Cell{index / kIdsInRow, index % kIdsInRow};
}

HWND CSplitterWnd::GetRowScrollBar(int row) const { return GetDlgItem(hwnd(), AFX_IDW_VSCROLL_FIRST + row); }

bool CSplitterWnd::CreateScrollBarCtrl(int row) {
  const UINT_PTR id = AFX_IDW_VSCROLL_FIRST + row;
  return CreateWindow("SCROLLBAR", nullptr, WS_CHILD | WS_VISIBLE | SBS_VERT, 0, 0, 1, 1, hwnd(),
                      reinterpret_cast<HMENU>(id), AfxGetInstanceHandle(), nullptr);
}

bool CSplitterWnd::CreatePane(int row, int column) {
  return CView::CreateFromContext(context_, hwnd(), PaneId(row, column));
}

CRect CSplitterWnd::GetPaneArea() const {
  CRect area = GetClientRect();
  area.right = std::max<int>(area.right - GetSystemMetrics(SM_CXVSCROLL), 0);
  return area;
}

void CSplitterWnd::RecalcLayout() {
  if (!GetRowScrollBar(0)) return;  // The window is sized while it is still being created.
  const CRect area = GetPaneArea();
  for (int row = 0; row < GetRowCount(); ++row) {
    const Span y = SpanOf(row, split_y_, area.bottom);
    if (GetRowScrollBar(row)) PlaceScrollBar(row, CRect(area.right, y.start, GetClientRect().right, y.end));
    for (int column = 0; column < GetColumnCount(); ++column) {
      const Span x = SpanOf(column, split_x_, area.right);
      if (CView* pane = GetPane(row, column)) pane->MoveWindow(CRect(x.start, y.start, x.end, y.end));
    }
  }
  // The bars between panes are bare window background, so they need repainting when the panes
  // move.
  Invalidate();
}

void CSplitterWnd::PlaceScrollBar(int row, const CRect& rect) {
  ::MoveWindow(GetRowScrollBar(row), rect.left, rect.top, rect.Width(), std::max(rect.Height(), 0), TRUE);
}

void CSplitterWnd::SplitAt(CPoint point) {
  const CRect area = GetPaneArea();
  // A point too near an edge drops the part it would squeeze: with a least height of 30, y = 10
  // removes the first row and keeps the second. Without a split DeleteRow returns at once.
  if (const auto cramped = CrampedPart(point.y, area.bottom, least_pane_.cy)) {
    DeleteRow(*cramped);
  } else {
    SplitRow(point.y);
  }
  if (const auto cramped = CrampedPart(point.x, area.right, least_pane_.cx)) {
    DeleteColumn(*cramped);
  } else {
    SplitColumn(point.x);
  }
}

void CSplitterWnd::SplitRow(int y) {
  // Set before anything is created: DeleteRow does nothing without a split, so it could not undo a
  // failure.
  const bool is_new = !std::exchange(split_y_, y);
  if (is_new) {
    bool created = CreateScrollBarCtrl(1);
    for (int column = 0; column < GetColumnCount(); ++column) created = created && CreatePane(1, column);
    if (!created) return DeleteRow(1);
  }
  RecalcLayout();
  // New views are initialised after the layout, when they have their size.
  for (int column = 0; is_new && column < GetColumnCount(); ++column) GetPane(1, column)->OnInitialUpdate();
}

void CSplitterWnd::SplitColumn(int x) {
  const bool is_new = !std::exchange(split_x_, x);
  for (int row = 0; is_new && row < GetRowCount(); ++row) {
    if (!CreatePane(row, 1)) return DeleteColumn(1);
  }
  RecalcLayout();
  for (int row = 0; is_new && row < GetRowCount(); ++row) GetPane(row, 1)->OnInitialUpdate();
}

void CSplitterWnd::DeleteRow(int row) {
  if (!split_y_) return;
  // Whichever row goes, the survivor becomes row 0, so it is bar 1 that is destroyed below.
  for (int column = 0; column < GetColumnCount(); ++column) RemovePane({row, column}, {1 - row, column});
  ::DestroyWindow(GetRowScrollBar(1));
  split_y_.reset();
  RecalcLayout();
}

void CSplitterWnd::DeleteColumn(int column) {
  if (!split_x_) return;
  for (int row = 0; row < GetRowCount(); ++row) RemovePane({row, column}, {row, 1 - column});
  split_x_.reset();
  RecalcLayout();
}

// The survivor moves into the first of the two cells.
void CSplitterWnd::RemovePane(Cell removed, Cell survivor) {
  CView* surviving_pane = GetPane(survivor.row, survivor.column);
  if (CView* pane = GetPane(removed.row, removed.column)) {
    CFrameWnd* frame = GetParentFrame();
    // The frame must not keep a destroyed view as its active one.
    if (frame && frame->GetActiveView() == pane) frame->SetActiveView(surviving_pane);
    pane->DestroyWindow();
  }
  if (!surviving_pane) return;
  // Removing row 0 gives the pane of row 1 the id of row 0. The old holder is destroyed by now, so
  // the two never share an id.
  SetWindowLongPtr(surviving_pane->hwnd(), GWLP_ID,
                   PaneId(std::min(removed.row, survivor.row), std::min(removed.column, survivor.column)));
}

void CSplitterWnd::OnSize(UINT type, int, int) {
  if (type != SIZE_MINIMIZED) RecalcLayout();
}

void CSplitterWnd::OnVScroll(UINT code, int position, HWND bar) {
  // The bar's id tells its row, and the panes of that row scroll together.
  const int row = ::GetDlgCtrlID(bar) - AFX_IDW_VSCROLL_FIRST;
  for (int column = 0; column < GetColumnCount(); ++column) {
    if (CView* pane = GetPane(row, column)) {
      pane->SendMessage(WM_VSCROLL, MAKEWPARAM(code, position), reinterpret_cast<LPARAM>(bar));
    }
  }
}

void CSplitterWnd::DoKeyboardSplit() {
  const CPoint middle = GetPaneArea().CenterPoint();
  // The focus brings the arrow keys here; losing it erases the tracker.
  SetFocus();
  MoveTracker(CPoint(split_x_.value_or(middle.x), split_y_.value_or(middle.y)));
}

void CSplitterWnd::OnKeyDown(UINT key, UINT, UINT) {
  if (!tracker_) return;
  const CPoint point = *tracker_;
  if (key == VK_RETURN || key == VK_ESCAPE) {
    // This clears the tracker, hence the copy of its point. It comes before the split because
    // inverting again restores only pixels that have not changed meanwhile.
    StopTracking();
    if (key == VK_RETURN) SplitAt(point);
    return;
  }
  const auto step = [key](UINT back, UINT forward) { return kTrackerStep * ((key == forward) - (key == back)); };
  const CRect area = GetPaneArea();
  // Right from 100 gives 116, and left from 10 stops at 0.
  MoveTracker(CPoint(std::clamp<int>(point.x + step(VK_LEFT, VK_RIGHT), 0, area.right),
                     std::clamp<int>(point.y + step(VK_UP, VK_DOWN), 0, area.bottom)));
}

void CSplitterWnd::OnKillFocus(HWND) { MoveTracker(std::nullopt); }

void CSplitterWnd::StopTracking() {
  MoveTracker(std::nullopt);
  if (CFrameWnd* frame = GetParentFrame()) frame->SetFocus();
}

void CSplitterWnd::MoveTracker(std::optional<CPoint> point) {
  // Inverting the same pixels twice restores them, so the old tracker must go before the new point
  // is stored.
  if (tracker_) InvertTracker(*tracker_);
  tracker_ = point;
  if (tracker_) InvertTracker(*tracker_);
}

void CSplitterWnd::InvertTracker(CPoint point) {
  const HDC dc = GetDCEx(hwnd(), nullptr, DCX_CACHE);  // Not clipped by the panes.
  const ScopeExit release([&] { ReleaseDC(hwnd(), dc); });
  const CRect area = GetPaneArea();
  PatBlt(dc, point.x, 0, kBarThickness, area.bottom, DSTINVERT);
  PatBlt(dc, 0, point.y, area.right, kBarThickness, DSTINVERT);
}
