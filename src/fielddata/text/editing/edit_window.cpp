#include "fielddata/text/editing/edit_window.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "fielddata/text/editing/caret_scrolling.h"
#include "fielddata/text/editing/drop_down_list.h"
#include "fielddata/text/editing/editor_dc.h"
#include "fielddata/text/editing/text_engine.h"
#include "fielddata/text/editing/tip_target.h"
#include "framework/windows/later_functions.h"
#include "framework/windows/system_cursor.h"

namespace {

// A text whose red, green and blue add up to less than this is dark.
constexpr int kDarkTextLimit = 385;

// Keeps a window's caret out of what is being drawn.
class HiddenCaret {
 public:
  HiddenCaret(HWND window, bool has_caret) : window_(has_caret && HideCaret(window) ? window : nullptr) {}
  ~HiddenCaret() {
    if (window_) ShowCaret(window_);
  }
  HiddenCaret(const HiddenCaret&) = delete;
  HiddenCaret& operator=(const HiddenCaret&) = delete;

 private:
  HWND window_;
};

}  // namespace

TEXTEDITWND::TEXTEDITWND(ITipTarget& owner) : owner_(owner) {}

TEXTEDITWND::~TEXTEDITWND() = default;

bool TEXTEDITWND::Open(const EditParameters& parameters, bool hidden) {
  const DWORD style = hidden ? WS_CLIPSIBLINGS : WS_CLIPSIBLINGS | WS_VISIBLE;
  if (hwnd() || !Create(nullptr, nullptr, style, parameters.window_rect, parameters.parent, kId)) return false;

  device_ = parameters.device;
  covers_same_text_ = parameters.no_redraw;
  engine_ = std::make_unique<TEXTENGINE>(owner_, device_.printer, parameters.style, parameters.box, parameters.text);
  if (parameters.click_point && !engine_->GetText().empty()) {
    const EditorDC dc = GetDrawTarget();
    engine_->PlaceCaretAtPoint(dc.target(), dc.DPtoLP(ScreenToClient(*parameters.click_point)));
  }
  return true;
}

int TEXTEDITWND::Close() {
  if (IsOpen() && covers_same_text_) owner_.SetEditRect(GetWindowRect());
  const int height = engine_ ? std::exchange(engine_, nullptr)->GetTextHeight() : 0;
  list_.reset();
  RemoveCaret();
  DestroyWindow();
  return height;
}

COLORREF TEXTEDITWND::GetBackColor() const {
  const COLORREF ink = engine_ ? engine_->GetLayout().GetStyle().format.GetInk() : RGB(0, 0, 0);
  if (colour_ != ink) return colour_;
  if (second_colour_ != ink) return second_colour_;
  return GetRValue(ink) + GetGValue(ink) + GetBValue(ink) < kDarkTextLimit ? RGB(255, 255, 255) : RGB(0, 0, 0);
}

EditorDC TEXTEDITWND::GetDrawTarget() const { return {hwnd(), device_}; }

void TEXTEDITWND::SetScaling(const Zoom& zoom) {
  device_.zoom = zoom;
  const EditorDC dc = GetDrawTarget();
  const CSize area = dc.DPtoLP(GetClientRect()).Size();
  const CSize pixel = dc.GetPixelSize();
  // The box follows the window, but not its rounding to pixels: that would move line breaks.
  const auto follow = [](int box, int window, int rounding) {
    return std::abs(window - box) > rounding + 1 ? window : box;
  };
  const CSize box = engine_->GetLayout().GetBox();
  engine_->SetBox({follow(box.cx, area.cx, pixel.cx), follow(box.cy, area.cy, pixel.cy)});
  if (list_) list_->SetZoom(zoom);
  Invalidate(false);
}

LRESULT TEXTEDITWND::OnMove(WPARAM, LPARAM) {
  if (list_) list_->Place();
  return 0;
}

void TEXTEDITWND::Show(bool show) {
  ShowWindow(show ? SW_SHOW : SW_HIDE);
  if (list_) list_->ShowButton(show);
}

void TEXTEDITWND::PositionDropButton(const CRect& rect) {
  if (list_) list_->SetButtonRect(rect);
}

void TEXTEDITWND::OnPaint() {
  CRect caret_pixels;
  {
    CPaintDC dc(hwnd());
    if (!engine_) return;
    const TEXTDRAWTARGET target = MapForEditor(dc, device_);
    PaintText(target, true);
    // Where the caret goes is read from the painted context, which has the editor's mapping already, rather than
    // from a context of its own; the caret itself is shown after the paint, which hides it while it lasts.
    if (IsOpen()) caret_pixels = FindCaret(target);
  }
  covers_same_text_ = false;
  // An editor that was opened without the focus, in a container or in the tip bar, takes it when it is first seen; a
  // dialog, a popup or another program that has come to the front meanwhile keeps it.
  if (!std::exchange(painted_, true) && !has_focus_ && GetActiveWindow() == GetRootWindow(hwnd())) {
    SetFocus();
    if (IsOpen()) PlaceCaret(GetDrawTarget().target());
  } else if (IsOpen()) {
    ShowCaretAt(caret_pixels);
  }
}

void TEXTEDITWND::PaintText(const TEXTDRAWTARGET& target, bool repaint_all) {
  const BkColorScope background(target.dc, GetBackColor());
  engine_->Paint(target, target.dc.DPtoLP(GetClientRect()).Size(), repaint_all);
}

// Shows the engine's state at once, unless the first paint message is still to come and will.
void TEXTEDITWND::Refresh() {
  if (!painted_ || !IsOpen()) return;
  const EditorDC dc = GetDrawTarget();
  const HiddenCaret hidden(hwnd(), caret_height_ != 0);
  PaintText(dc.target(), false);
  PlaceCaret(dc.target());
}

void TEXTEDITWND::RefreshAndScroll() {
  const int previous_x = caret_rect_.left;
  Refresh();
  if (painted_ && IsOpen() && IsWindowVisible()) ScrollToCaret(previous_x);
}

void TEXTEDITWND::PlaceCaret(const TEXTDRAWTARGET& target) { ShowCaretAt(FindCaret(target)); }

CRect TEXTEDITWND::FindCaret(const TEXTDRAWTARGET& target) {
  caret_rect_ = engine_->GetCaretRect(target);
  return target.dc.LPtoDP(caret_rect_);
}

void TEXTEDITWND::ShowCaretAt(const CRect& pixels) {
  if (!has_focus_ || engine_->HasSelection()) return RemoveCaret();

  const int height = std::max(pixels.Height(), 1);
  const bool is_new = std::exchange(caret_height_, height) != height;
  if (is_new) CreateCaret(hwnd(), nullptr, 1, height);
  // Spaces may hang out of the box; the caret stays where it can be seen.
  SetCaretPos(std::min(pixels.left, GetClientRect().right - 1), pixels.top);
  if (is_new) ShowCaret(hwnd());
}

void TEXTEDITWND::RemoveCaret() {
  if (std::exchange(caret_height_, 0)) DestroyCaret();
}

void TEXTEDITWND::ScrollToCaret(int previous_x) {
  CRect visible;
  int pixel = 0;
  const auto shows_in_one_piece = [&] {
    const EditorDC dc = GetDrawTarget();
    pixel = dc.GetPixelSize().cx;
    return GetClipBox(dc, &visible) == SIMPLEREGION;
  };
  if (!shows_in_one_piece()) {
    const Watched<TEXTEDITWND> self(this);
    owner_.ScrollObjectIntoView();
    if (!self || !IsOpen() || !shows_in_one_piece()) return;
  }

  CSize box = engine_->GetLayout().GetBox();
  if (list_) box.cx = std::min(box.cx, list_->GetButtonRect().left);
  CaretDirection direction = CaretDirection::Still;
  if (caret_rect_.left < previous_x) direction = CaretDirection::Left;
  if (caret_rect_.left > previous_x) direction = CaretDirection::Right;

  const CSize distance = ScrollForCaret(caret_rect_, direction, box, visible, pixel);
  if (distance != CSize() && owner_.ScrollCaretIntoView(distance.cx, distance.cy)) Invalidate(false);
}

void TEXTEDITWND::OnSetFocus(HWND) {
  has_focus_ = true;
  Refresh();
}

void TEXTEDITWND::OnKillFocus(HWND) {
  has_focus_ = false;
  RemoveCaret();
}

bool TEXTEDITWND::OnSetCursor(HWND, UINT, UINT) {
  SetCursor(SystemCursor(IDC_IBEAM));
  return true;
}
