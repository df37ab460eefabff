/*
 * Moves bars between a frame's docks and their floating windows, and shows or hides them in either
 * state. Docking and floating both go through AdoptBar, which records the frame as the bar's site
 * and rewrites its alignment and border bits before the bar is placed; the layout is recalculated
 * last. The floating window is made on first use and stays with the bar when it docks, so docking
 * only updates its visibility.
 */
#include <algorithm>

#include "framework/bars/dock_bar.h"
#include "framework/bars/floating_bar_window.h"
#include "framework/documents/frame_window.h"
#include "framework/windows/later_functions.h"

namespace {

// A place from the settings may lie on a screen that is gone, and a bar out of reach could never be fetched back.
CPoint WithinReach(CPoint position) {
  constexpr int kLeastShown = 32;
  // The tested point lies 32 pixels right of the corner and 8 below it. If that fails, the corner
  // is clamped to the primary screen: at 1920 by 1080, (5000, -200) becomes (1888, 0).
  if (LiesOnAMonitor(position + CSize(kLeastShown, kLeastShown / 4))) return position;
  return {std::clamp<int>(position.x, 0, GetSystemMetrics(SM_CXSCREEN) - kLeastShown),
          std::clamp<int>(position.y, 0, GetSystemMetrics(SM_CYSCREEN) - kLeastShown)};
}

}  // namespace

void CFrameWnd::EnableDocking(DWORD sides) { CDockBar::CreateDocks(*this, sides); }

void CFrameWnd::AdoptBar(CControlBar& bar, DWORD alignment, DWORD borders) {
  // Adoption by the same frame again adds no second entry, so UpdateFloatingBars visits the bar
  // once.
  if (bar.dock_site_ != this) adopted_bars_.emplace_back(&bar);
  bar.dock_site_ = this;
  bar.SetOwner(bar.GetOwner());  // Its commands must not follow it to its new parent.
  bar.SetBarStyle((bar.GetBarStyle() & ~(CBRS_ALIGN_ANY | CBRS_BORDER_ANY)) | alignment | borders);
}

void CFrameWnd::DockControlBar(CControlBar& bar, UINT dock_bar_id, std::optional<CRect> screen_place) {
  // With an id of 0, the first dock on a side that the bar allows takes it; otherwise only the
  // dock with that id does. If none fits, the bar stays as it was.
  for (CDockBar* dock : CDockBar::GetDocks(*this, dock_bar_id ? CBRS_ALIGN_ANY : bar.dock_sides())) {
    if (!bar.hwnd() || (dock_bar_id && dock->GetDlgCtrlID() != dock_bar_id)) continue;
    AdoptBar(bar, dock->side(), CBRS_BORDER_ANY);
    bar.last_dock_id_ = dock->GetDlgCtrlID();
    dock->Add(bar, screen_place);
    if (bar.floating_window_) bar.floating_window_->UpdateVisibility();
    return RecalcLayout();
  }
}

HWND CFrameWnd::GetDockWindow(UINT dock_bar_id) const {
  for (const CDockBar* dock : CDockBar::GetDocks(*this, CBRS_ALIGN_ANY)) {
    if (dock->GetDlgCtrlID() == dock_bar_id) return dock->hwnd();
  }
  return nullptr;
}

void CFrameWnd::FloatControlBar(CControlBar& bar, CPoint screen_position, DWORD alignment) {
  if (!bar.hwnd()) return;
  if (!bar.floating_window_) bar.floating_window_ = std::make_unique<CFloatingBarWnd>(bar);
  CFloatingBarWnd& window = *bar.floating_window_;
  // Checked before the bar is touched, so a failed creation leaves its site, style and parent
  // alone.
  if (!window.hwnd() && !window.Create(*this)) return;

  AdoptBar(bar, alignment & CBRS_ALIGN_ANY, 0);
  SetParent(bar.hwnd(), window.hwnd());
  window.FitBar(WithinReach(screen_position));
  window.UpdateVisibility();
  RecalcLayout();
}

void CFrameWnd::ShowControlBar(CControlBar& bar, bool show, bool delay_layout) {
  bar.ShowWindow(show ? SW_SHOWNA : SW_HIDE);
  if (bar.IsFloating()) return bar.floating_window_->UpdateVisibility();
  CFrameWnd& site = bar.dock_site_ ? *bar.dock_site_ : *this;
  if (delay_layout) return site.DelayRecalcLayout();
  site.RecalcLayout();
}

// A floating bar is not among the frame's descendants, so the idle update does not reach it by itself.
void CFrameWnd::UpdateFloatingBars() {
  // Walks a copy, since handlers run inside SendMessage and a newly adopted bar could reallocate
  // the list.
  for (const Watched<CControlBar>& bar : std::vector(adopted_bars_)) {
    if (!bar || !bar->IsFloating()) continue;
    CFloatingBarWnd& window = *bar->floating_window_;
    window.FitBar(window.GetWindowRect().TopLeft());
    window.UpdateVisibility();
    bar->SendMessage(WM_IDLEUPDATECMDUI);
  }
}
