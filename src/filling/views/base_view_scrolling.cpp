// How the form view scrolls: by its scroll bars, the page keys and the wheel, and to bring an object into view.

#include <tuple>

#include "filling/views/base_view.h"
#include "filling/views/mouse_wheel.h"
#include "filling/views/page_bars/form_splitter.h"
#include "filling/views/page_bars/page_scroll_bar.h"
#include "model/objects/core/form_object.h"
#include "resources/command_ids.h"

namespace {

// In a window 600 pixels high, a line step is 120 pixels and a page step 540, which leaves a tenth
// of the old view in sight.
constexpr int kLinesInWindow = 5;
constexpr int kPageStepPercent = 90;
constexpr int kTwipsPerWheelLine = 200;
constexpr int kZoomPerNotch = 10;

// GetKeyState sets the high bit of a SHORT while the key is down, which makes the value negative.
bool IsKeyDown(int key) { return GetKeyState(key) < 0; }

// The distance in pixels that a scroll bar code asks for.
int DistanceOf(UINT code, int thumb, const PageAxis& axis, const AxisMetrics& metrics) {
  switch (code) {
    case SB_LINEUP:
      return -(metrics.window / kLinesInWindow);
    case SB_LINEDOWN:
      return metrics.window / kLinesInWindow;
    case SB_PAGEUP:
      return -MulDiv(metrics.window, kPageStepPercent, 100);
    case SB_PAGEDOWN:
      return MulDiv(metrics.window, kPageStepPercent, 100);
    case SB_THUMBPOSITION:
      // The thumb gives an absolute position, so the distance is the difference: a thumb at 300
      // with the page at 120 asks for 180.
      return thumb - axis.Position(metrics);
    case SB_TOP:
      // The whole page length is asked for; ScrollBy moves the window by what the axis reports,
      // not by this figure.
      return -metrics.page;
    case SB_BOTTOM:
      return metrics.page;
    default:
      return 0;
  }
}

// In a browser, part of the window may lie outside the page that holds it.
CRect VisibleArea(const CWnd& window) {
  // The clip box of a client DC leaves out what parent windows cut off. When nothing is visible it
  // is empty, and the whole client area serves instead.
  const CRect visible = CClientDC(window.hwnd()).GetClipBox();
  return visible.IsRectEmpty() ? window.GetClientRect() : visible;
}

auto GetScrollState(HWND window, int bar) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  GetScrollInfo(window, bar, &info);
  // A tuple makes two states comparable with ==. The tracking position is left out, as it does not
  // belong to the resting state.
  return std::tuple(info.nMin, info.nMax, info.nPage, info.nPos);
}

// Drawing a scroll bar can take longer than drawing the page, so only a change is drawn.
void SetScrollBar(HWND window, int bar, const SCROLLINFO& info, bool draw_now) {
  const auto before = GetScrollState(window, bar);
  // The values are set without drawing and read back, because Windows may adjust them to the
  // range. Comparing what the bar holds before and after finds the changes that count.
  SetScrollInfo(window, bar, &info, FALSE);
  if (GetScrollState(window, bar) == before) return;
  if (draw_now) {
    SetScrollInfo(window, bar, &info, TRUE);
  } else {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_NOCHILDREN);
  }
}

}  // namespace

// The horizontal bar belongs to the page bar. A view with WS_VSCROLL has a vertical bar of its own
// and so no control; otherwise the bar is that of the view's row in the splitter. Null means there
// is no separate control.
HWND FBASEVIEW::GetScrollBarCtrl(int bar) const {
  if (bar == SB_HORZ) {
    const PAGE_SCROLL_BAR* page_bar = FindPageBar();
    return page_bar ? page_bar->GetScrollBar() : nullptr;
  }
  const FORMS_SPLITTER* splitter = GetStyle() & WS_VSCROLL ? nullptr : GetParentSplitter(true);
  const auto cell = splitter ? splitter->FindPane(*this) : std::nullopt;
  return cell ? splitter->GetRowScrollBar(cell->row) : nullptr;
}

void FBASEVIEW::UpdateScrollBar(Axis axis, Repaint repaint) {
  const AxisMetrics metrics = Measure(axis, GetClientRect());
  const PageAxis& place = AxisOf(axis);
  // SIF_DISABLENOSCROLL greys the bar when the page fits the window instead of removing it, so the
  // client area keeps its size.
  const SCROLLINFO info{.cbSize = sizeof info,
                        .fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL,
                        .nMin = place.MinPosition(),
                        .nMax = place.MaxPosition(metrics),
                        .nPage = static_cast<UINT>(metrics.window),
                        .nPos = place.Position(metrics),
                        .nTrackPos = 0};
  if (const HWND control = GetScrollBarCtrl(axis == Axis::Horizontal ? SB_HORZ : SB_VERT)) {
    SetScrollBar(control, SB_CTL, info, repaint == Repaint::Now);
  } else if (axis == Axis::Vertical && (GetStyle() & WS_VSCROLL)) {
    SetScrollBar(hwnd(), SB_VERT, info, repaint == Repaint::Now);
  }
}

CSize FBASEVIEW::Scroll(Axis axis, UINT code, int position) {
  // Dragging the thumb moves nothing; the page follows when SB_THUMBPOSITION arrives on release.
  if (!layout_ || code == SB_THUMBTRACK) return {};
  return ScrollBy(axis, DistanceOf(code, position, AxisOf(axis), Measure(axis, GetClientRect())));
}

CSize FBASEVIEW::ScrollBy(Axis axis, int pixels) {
  // The axis takes its new position first, since the scroll bar and the next paint both read it.
  // What it returns is the movement of the window's contents, which may be zero at an end of the
  // page.
  const int moved = AxisOf(axis).ScrollBy(Measure(axis, GetClientRect()), pixels);
  const CSize displacement = axis == Axis::Horizontal ? CSize(moved, 0) : CSize(0, moved);
  // The pending rectangle was given for the old position and would now keep the wrong area from
  // being painted.
  pending_rect_ = {};
  UpdateScrollBar(axis, Repaint::Now);
  if (moved != 0) {
    // SW_SCROLLCHILDREN carries child windows along with the page.
    ScrollWindowEx(hwnd(), displacement.cx, displacement.cy, nullptr, nullptr, nullptr, nullptr,
                   SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
  }
  return displacement;
}

// This repaints nothing itself; FFILLVIEW::UpdatePageBar follows it with Relayout.
void FBASEVIEW::ResetScrollPosition() {
  horizontal_.GoHome();
  vertical_.GoHome();
}

// Both directions come packed in one value, the vertical code in the high byte. Codes of 0x0308
// mean SB_PAGEDOWN down the page and SB_ENDSCROLL across, which asks for a distance of 0.
void FBASEVIEW::OnScroll(UINT codes, UINT positions) {
  ScrollVert(HIBYTE(codes), HIBYTE(positions));
  ScrollHorz(LOBYTE(codes), LOBYTE(positions));
}

// dx and dy are distances in twips, not a point. Only an active pane passes them on to the others,
// which keeps inactive panes from calling back in turn.
bool FBASEVIEW::ScrollPointIntoView(int dx, int dy, int page) {
  if (page != page_) SetCurrentPage(page);
  if (active_) ScrollOtherPanes(dx, dy);
  if (!layout_) return false;

  for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
    const bool horizontal = axis == Axis::Horizontal;
    const HWND bar = GetScrollBarCtrl(horizontal ? SB_HORZ : SB_VERT);
    // ScrollBy writes this pane's position into the bar, so the old one is kept here and put back
    // if the pane is not the active one.
    const int bar_position = bar ? GetScrollPos(bar, SB_CTL) : 0;
    ScrollBy(axis, Measure(axis, GetClientRect()).ToPixels(horizontal ? dx : dy));
    // A bar that panes share shows where the active one stands.
    if (bar && !active_ && GetParentSplitter(true)) SetScrollPos(bar, SB_CTL, bar_position, TRUE);
  }
  UpdateWindow();
  return true;
}

void FBASEVIEW::ScrollOtherPanes(int dx, int dy) {
  const FORMS_SPLITTER* splitter = GetParentSplitter(false);
  const auto cell = splitter ? splitter->FindPane(*this) : std::nullopt;
  if (!cell) return;
  // Subtracting from 1 gives the other of two rows or columns. With the active pane at row 0,
  // column 1, the pane at (1, 1) follows sideways, the one at (0, 0) follows up and down, and the
  // diagonal one stays put.
  if (FBASEVIEW* pane = splitter->GetFormPane(1 - cell->row, cell->column)) pane->ScrollPointIntoView(dx, 0, page_);
  if (FBASEVIEW* pane = splitter->GetFormPane(cell->row, 1 - cell->column)) pane->ScrollPointIntoView(0, dy, page_);
}

void FBASEVIEW::ScrollObjectIntoView(const FORMOBJ& object) {
  if (object.GetPage() != page_) SetCurrentPage(object.GetPage());
  if (!layout_ || GetClientRect().IsRectEmpty()) return;
  const CSize distance = DistanceIntoView(FormToDeviceRect(object.GetRect()), VisibleArea(*this));
  if (distance == CSize()) return;
  // The distance is turned from pixels into twips because each pane converts it back by its own
  // measure.
  ScrollPointIntoView(Measure(Axis::Horizontal, {}).ToTwips(distance.cx),
                      Measure(Axis::Vertical, {}).ToTwips(distance.cy), page_);
}

void FBASEVIEW::OnKeyUp(UINT key, UINT, UINT) {
  if (key == VK_PRIOR || key == VK_NEXT) {
    UINT code = key == VK_PRIOR ? SB_PAGEUP : SB_PAGEDOWN;
    if (IsKeyDown(VK_CONTROL)) {
      const int before = page_;
      key == VK_PRIOR ? PreviousPage() : NextPage();
      // Ctrl with Page Down shows the top of the next page. If the page did not change there was
      // none to go to, and the view goes to the bottom of this one.
      code = key == VK_NEXT && page_ == before ? SB_BOTTOM : SB_TOP;
    }
    ScrollThroughBar(code);
  }
  Default();
}

// The bar of a splitter's row moves every pane of the row.
void FBASEVIEW::ScrollThroughBar(UINT code) {
  if (const HWND bar = GetScrollBarCtrl(SB_VERT)) {
    GetParent()->SendMessage(WM_VSCROLL, code, reinterpret_cast<LPARAM>(bar));
  } else {
    ScrollVert(code, 0);
  }
}

bool FBASEVIEW::OnMouseWheel(bool from_wheel_window, bool in_place, WPARAM wparam, LPARAM) {
  // From the wheel window, wparam is the bare distance and the keyboard is asked for the keys. In
  // the standard message the distance is the high word and the key flags are the low word.
  const int delta = from_wheel_window ? static_cast<int>(wparam) : GET_WHEEL_DELTA_WPARAM(wparam);
  const auto is_held = [&](int key, WORD state) {
    return from_wheel_window ? IsKeyDown(key) : LOWORD(wparam) == state;
  };

  if (is_held(VK_CONTROL, MK_CONTROL)) {
    if (in_place) return false;  // The zoom is the container's.
    ZoomByWheel(delta);
  } else if (is_held(VK_SHIFT, MK_SHIFT)) {
    SendMessage(WM_COMMAND, delta < 0 ? ID_NEXT_RECORD : ID_PRIOR_RECORD);
  } else if (GetWheelScrollLines() == kWheelTurnsPage) {
    TurnPageByWheel(delta);
  } else {
    const int pixel = DeviceToFormRect({0, 0, 1, 1}).Width();
    // The minus sign makes turning the wheel forward scroll up. With three lines set, the factor
    // is -600 twips.
    ScrollPointIntoView(0, ScaleWheelDelta(delta, -kTwipsPerWheelLine * GetWheelScrollLines(), pixel), page_);
  }
  return true;
}

void FBASEVIEW::ZoomByWheel(int delta) {
  // Clamping before the comparison means that turning on at the largest or smallest zoom sets
  // nothing.
  const int zoom = std::clamp(zoom_ + ScaleWheelDelta(delta, kZoomPerNotch, 1), kMinZoom, kMaxZoom);
  if (zoom != zoom_) SetZoom(zoom);
}

void FBASEVIEW::TurnPageByWheel(int delta) {
  FORMS_SPLITTER* splitter = GetParentSplitter(false);
  if (const auto cell = splitter ? splitter->FindPane(*this) : std::nullopt) {
    delta > 0 ? splitter->PreviousPage(cell->row) : splitter->NextPage(cell->row);
  } else {
    // A form in a page has no page buttons beside it, so there a notch goes a screen, as Page Down does.
    ScrollThroughBar(delta > 0 ? SB_PAGEUP : SB_PAGEDOWN);
  }
}
