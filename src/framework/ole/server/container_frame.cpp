#include "framework/ole/server/container_frame.h"

#include "framework/bars/dock_bar.h"
#include "framework/base/scope.h"

COleCntrFrameWnd::COleCntrFrameWnd(IOleInPlaceUIWindow& container) : container_(&container) {
  if (HWND window = nullptr; SUCCEEDED(container.GetWindow(&window))) BorrowWindow(window);
}

COleCntrFrameWnd::~COleCntrFrameWnd() {
  for (CDockBar* dock : CDockBar::GetDocks(*this, CBRS_ALIGN_ANY)) dock->DestroyWindow();
  BorrowWindow(nullptr);
}

void COleCntrFrameWnd::ShowBars(bool show) {
  shows_bars_ = show;
  ShowDocks(false);
  RecalcLayout();
  OnIdleUpdateCmdUI();  // The floating bars follow.
}

void COleCntrFrameWnd::ShowDocks(bool show) {
  for (CDockBar* dock : CDockBar::GetDocks(*this, CBRS_ALIGN_ANY)) dock->ShowWindow(show ? SW_SHOWNA : SW_HIDE);
}

void COleCntrFrameWnd::RecalcLayout() {
  if (!shows_bars_ || negotiating_) return;
  const ScopedValue scope(negotiating_, true);
  ShowDocks(true);
  if (CRect room; SUCCEEDED(container_->GetBorder(&room))) {
    const CRect rest = RepositionBars(room, false);
    const BORDERWIDTHS widths{rest.left - room.left, rest.top - room.top, room.right - rest.right,
                              room.bottom - rest.bottom};
    if (container_->RequestBorderSpace(&widths) == S_OK && container_->SetBorderSpace(&widths) == S_OK) {
      RepositionBars(room);
      return;
    }
  }
  // The container has no room to give, and keeps its own tools.
  ShowDocks(false);
  container_->SetBorderSpace(nullptr);
}

void COleCntrFrameWnd::OnIdleUpdateCmdUI() {
  CFrameWnd::OnIdleUpdateCmdUI();
  for (const CDockBar* dock : CDockBar::GetDocks(*this, CBRS_ALIGN_ANY)) {
    dock->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE);
  }
}
