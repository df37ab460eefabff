// A toolbar holds the mouse capture for as long as one of its buttons is pressed or lit.

#include <utility>

#include "filling/bars/toolbar.h"
#include "framework/documents/application.h"
#include "framework/documents/frame_window.h"
#include "framework/gdi/device_context.h"
#include "resources/framework_ids.h"

namespace {

constexpr UINT_PTR kTrackingTimer = 17432;
constexpr UINT kTrackingPeriod = 100;

}  // namespace

int QLToolBar::EnabledButtonAt(CPoint point) const {
  const int index = HitTest(point);
  return index != kNoItem && !items_[index].IsSeparator() && !items_[index].disabled ? index : kNoItem;
}

bool QLToolBar::IsCursorOverBar() const {
  CPoint cursor;
  if (!GetCursorPos(&cursor)) return false;
  cursor = ScreenToClient(cursor);
  return PtVisible(CClientDC(hwnd()), cursor.x, cursor.y) > 0;
}

// The second press of a double click comes as a double click, which the control bar ignores over a button: one
// command, so that Print Direct prints once.
void QLToolBar::OnLButtonDown(UINT keys, CPoint point) {
  if (auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd()); frame && IsCursorOverBar()) frame->ActivateFrame();

  const int index = EnabledButtonAt(point);
  if (index == kNoItem) return CControlBar::OnLButtonDown(keys, point);
  EndPress();
  SetCapture(hwnd());
  pressed_index_ = index;
  items_[index].hot = false;
  SetItemState(index, &TOOLBUTTON::pressed, true);
  ::SendMessage(GetOwner(), WM_SETMESSAGESTRING, items_[index].command, 0);
}

void QLToolBar::OnMouseMove(UINT, CPoint point) {
  UpdateTracking(point);
  SetItemState(pressed_index_, &TOOLBUTTON::pressed, HitTest(point) == pressed_index_);
}

void QLToolBar::OnLButtonUp(UINT keys, CPoint point) {
  if (pressed_index_ == kNoItem) return CControlBar::OnLButtonUp(keys, point);
  UINT command = 0;
  if (EnabledButtonAt(point) == pressed_index_) {
    command = items_[pressed_index_].command;
    SetButtonCheck(pressed_index_, !items_[pressed_index_].checked);
  }
  EndPress();
  UpdateTracking(point);
  if (command) ::SendMessage(GetOwner(), WM_COMMAND, command, 0);  // Last, since it may close the frame.
}

void QLToolBar::UpdateTracking(CPoint point) {
  SetHotButton(tracking_ ? EnabledButtonAt(point) : kNoItem);
  if (hot_index_ != kNoItem && GetCapture() != hwnd()) SetCapture(hwnd());
  ReleaseIdleCapture();
}

void QLToolBar::SetHotButton(int index) {
  if (const int previous = std::exchange(hot_index_, index); previous != index) {
    SetItemState(previous, &TOOLBUTTON::hot, false);
    if (previous == kNoItem) SetTimer(hwnd(), kTrackingTimer, kTrackingPeriod, nullptr);
    if (index == kNoItem) KillTimer(hwnd(), kTrackingTimer);
  }
  SetItemState(index, &TOOLBUTTON::hot, index != pressed_index_);
}

void QLToolBar::EndPress() {
  if (pressed_index_ == kNoItem) return;
  SetItemState(std::exchange(pressed_index_, kNoItem), &TOOLBUTTON::pressed, false);
  ::SendMessage(GetOwner(), WM_SETMESSAGESTRING, IDS_IDLE_MESSAGE, 0);
}

void QLToolBar::ReleaseIdleCapture() {
  if (pressed_index_ == kNoItem && hot_index_ == kNoItem && hwnd() && GetCapture() == hwnd()) ReleaseCapture();
}

void QLToolBar::CancelTracking() {
  // Without a lit or pressed button the bar holds no capture, and asking for it costs a round trip to the window
  // manager at each of the many steps in which a bar is built.
  if (hot_index_ == kNoItem && pressed_index_ == kNoItem) return;
  SetHotButton(kNoItem);
  EndPress();
  ReleaseIdleCapture();
}

LRESULT QLToolBar::OnCancelMode(WPARAM, LPARAM) {
  CancelTracking();
  return 0;
}

void QLToolBar::OnCaptureChanged(HWND next) {
  if (next == hwnd()) return;
  SetHotButton(kNoItem);
  EndPress();
}

// The capture does not reach into the windows of other programs, so leaving for one of them brings no message.
void QLToolBar::OnTimer(UINT_PTR id) {
  if (id != kTrackingTimer) return CControlBar::OnTimer(id);
  if (IsCursorOverBar()) return;
  SetHotButton(kNoItem);
  ReleaseIdleCapture();
}
