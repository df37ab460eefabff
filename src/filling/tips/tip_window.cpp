#include "filling/tips/tip_window.h"

#include <utility>

#include "fielddata/text/tip_drawing.h"
#include "filling/tips/tip_context_dialog.h"
#include "filling/tips/tip_environment.h"
#include "framework/base/module.h"
#include "framework/documents/frame_window.h"
#include "resources/tips_ids.h"

namespace {

constexpr UINT_PTR kTipTimer = 32911;
constexpr UINT kTipMilliseconds = 30000;

// Pixels.
constexpr int kThickness = 160;
constexpr int kFloatingLength = 350;
constexpr int kWidestSmallScreen = 700;

}  // namespace

const MessageMap& TIPWINDOW::GetMessageMap() const {
  static const MessageMap map = CControlBar::GetMessageMap().With({
      on::Message(WM_MOVE, &TIPWINDOW::OnMove),
  });
  return map;
}

TIPWINDOW::TIPWINDOW() = default;

TIPWINDOW::~TIPWINDOW() {
  if (environment_) environment_->OnTipWindowDestroyed();
  TIPTEXTDC::ReleaseFont();
}

bool TIPWINDOW::Create(CWnd& frame, HWND parent) {
  if (parent) SetOwner(frame.hwnd());
  if (!CreateBar(parent ? parent : frame.hwnd(), WS_VISIBLE, CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT | CBRS_HIDE_INPLACE,
                 IDW_TIP_BAR)) {
    return false;
  }
  EnableDocking(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);
  StartTipTimer();
  large_text_ = GetSystemMetrics(SM_CXSCREEN) > kWidestSmallScreen;
  return true;
}

void TIPWINDOW::Show(bool show) {
  if (CFrameWnd* frame = GetDockingFrame()) {
    frame->ShowControlBar(*this, show);
  } else {
    ShowWindow(show ? SW_SHOWNA : SW_HIDE);
  }
}

void TIPWINDOW::StartTipTimer() {
  if (hwnd()) SetTimer(hwnd(), kTipTimer, kTipMilliseconds, nullptr);
}

void TIPWINDOW::SetTip(std::string text, uint8_t alignment, const CHARFORMAT& format) {
  text_ = std::move(text);
  style_.alignment = alignment;
  style_.format = format;
  editor_.SetAlignment(alignment);
  editor_.SetDefaultFormat(GetTextStyle().format);
  Invalidate();
  StartTipTimer();
}

void TIPWINDOW::SetButtonFlags(bool prior_page, bool more) {
  shows_prior_page_ = prior_page;
  shows_more_ = more;
  if (!hwnd()) return;
  const CRect visible = GetVisibleRect();
  InvalidateRect(GetPlace(0, visible) | GetPlace(1, visible));
}

std::optional<CRect> TIPWINDOW::GetButtonRect(Link link) const { return GetButtonRect(link, GetVisibleRect()); }

// The links that are shown stand together, ending with "Close".
std::optional<CRect> TIPWINDOW::GetButtonRect(Link link, const CRect& visible) const {
  if (link == Link::Close) return GetPlace(2, visible);
  if (!(link == Link::More ? shows_more_ : shows_prior_page_)) return std::nullopt;
  return GetPlace(link == Link::PriorPage && shows_more_ ? 0 : 1, visible);
}

std::optional<TIPWINDOW::Link> TIPWINDOW::HitButton(CPoint point) const {
  const CRect visible = GetVisibleRect();
  for (const Link link : {Link::PriorPage, Link::More, Link::Close}) {
    const std::optional<CRect> place = GetButtonRect(link, visible);
    if (place && CRect(place->TopLeft(), place->BottomRight() + CSize(1, 1)).PtInRect(point)) return link;
  }
  return std::nullopt;
}

std::optional<int> TIPWINDOW::HitLinkArea(CPoint point) const {
  for (size_t index = 0; index < link_areas_.size() && !link_areas_[index].IsEmpty(); ++index) {
    if (link_areas_[index].HitTest(point)) return static_cast<int>(index);
  }
  return std::nullopt;
}

// Only a size: what the bar shows changes when its dock or a move cuts it off elsewhere, and it is redrawn then.
CSize TIPWINDOW::CalcFixedLayout(bool stretch, bool horizontal) {
  const CSize stretched = CControlBar::CalcFixedLayout(stretch, horizontal);
  const auto length = [&] { return IsFloating() ? kFloatingLength : GetSystemMetrics(SM_CYSCREEN); };
  if (horizontal) return {stretch ? stretched.cx : length(), kThickness};
  return {kThickness, stretch ? stretched.cy : length()};
}

// Moved along its dock, the bar is cut off elsewhere, and the links follow that edge.
LRESULT TIPWINDOW::OnMove(WPARAM, LPARAM) {
  Invalidate();
  return 0;
}

void TIPWINDOW::OnLButtonDown(UINT keys, CPoint point) {
  if (HitButton(point)) return;  // These act on release.
  const std::optional<int> area = HitLinkArea(point);
  if (!area) return CControlBar::OnLButtonDown(keys, point);
  if (environment_) environment_->OnLinkClicked(*area);
}

void TIPWINDOW::OnLButtonUp(UINT keys, CPoint point) {
  const std::optional<Link> link = HitButton(point);
  if (!link) return CControlBar::OnLButtonUp(keys, point);
  if (link == Link::Close) return Close();
  if (!environment_) return;
  link == Link::More ? environment_->OnMore() : environment_->OnPriorPage();
}

bool TIPWINDOW::OnSetCursor(HWND window, UINT hit, UINT message) {
  if (hit != HTCLIENT) return false;
  CPoint pointer;
  GetCursorPos(&pointer);
  pointer = ScreenToClient(pointer);
  if (!HitButton(pointer) && !HitLinkArea(pointer)) return CControlBar::OnSetCursor(window, hit, message);
  SetCursor(LoadCursor(AfxGetInstanceHandle(), MAKEINTRESOURCE(IDC_LINK_HAND)));
  return true;
}

void TIPWINDOW::OnTimer(UINT_PTR id) {
  if (id != kTipTimer) return CControlBar::OnTimer(id);
  if (environment_) environment_->RefreshTip();
}

void TIPWINDOW::TakeEditText() {
  if (!editor_.IsOpen()) return;
  text_ = editor_.GetText();
  editor_.Close();
  RedrawText();
}

void TIPWINDOW::OnCharFormatChanged(const CHARFORMAT& format) {
  if (format_panel_) format_panel_->SetCharFormat(format);
}
