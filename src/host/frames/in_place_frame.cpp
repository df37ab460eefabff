/*
 * Lends the form's two toolbars to the container while the form is edited in place. Their windows
 * are created in the container's frame but owned by this one. The saved placements decide which
 * bar is docked first, where each goes and whether it is shown. This frame must destroy the bars
 * itself when it goes.
 */
#include "host/frames/in_place_frame.h"

#include "host/frames/window_state.h"
#include "model/system/user_settings.h"
#include "resources/command_ids.h"
#include "resources/framework_ids.h"

namespace {

// Of the main window as it was saved.
bool IsInLowerHalf(const CRect& bar) {
  const USERSETTINGS& settings = GetUserSettings();
  // Compares the gap above the bar with the gap below it. For a window with top 100 and height
  // 600, a bar from 600 to 630 has 500 above and 70 below, so it is in the lower half. Equal gaps
  // count as lower.
  return bar.top - settings.win_top >= settings.win_top + settings.win_height - bar.bottom;
}

// The upper bar is docked first, unless it lies in the lower half of the window.
bool IsFormatBarFirst(const USERSETTINGS& settings) {
  const bool format_is_upper = settings.format_bar.rect.top < settings.standard_bar.rect.top;
  const BARPLACEMENT& upper = format_is_upper ? settings.format_bar : settings.standard_bar;
  // The inequality swaps the order for a visible, docked upper bar in the lower half. With the
  // format bar at 620 and the standard bar at 650 in such a window, true != true gives false, and
  // the standard bar goes first. With equal tops the standard bar counts as the upper one.
  return format_is_upper != (upper.show && !upper.floating && IsInLowerHalf(upper.rect));
}

}  // namespace

LRESULT IPFRAME::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
  const std::optional<LRESULT> answer =
      AnswerFrameMessage(*this, widgets_, WheelZoom::Forbidden, message, wparam, lparam);
  return answer ? *answer : COleIPFrameWnd::WindowProc(message, wparam, lparam);
}

bool IPFRAME::OnCmdMsg(const Command& command) {
  FORMATTOOL& format_bar = tools_.format_bar();
  return (format_bar.hwnd() && format_bar.OnCmdMsg(command)) || COleIPFrameWnd::OnCmdMsg(command) ||
         tools_.OnCmdMsg(command);
}

int IPFRAME::OnCreate(CREATESTRUCT& create) {
  // A failed step skips the later ones, and -1 cancels the window.
  return COleIPFrameWnd::OnCreate(create) != -1 && resize_bar_.Create(*this) && drop_target_.Register(hwnd()) ? 0 : -1;
}

bool IPFRAME::OnCreateControlBars(CFrameWnd& container_frame) {
  container_frame.EnableDocking(CBRS_ALIGN_ANY);
  const bool created = IsFormatBarFirst(GetUserSettings())
                           ? CreateFormatBar(container_frame) && CreateStandardBar(container_frame)
                           : CreateStandardBar(container_frame) && CreateFormatBar(container_frame);
  // Neither bar can be asked for through the widget list unless both were created.
  if (created) tools_.RegisterWidgets(widgets_);
  return created;
}

bool IPFRAME::CreateStandardBar(CFrameWnd& container_frame) {
  if (!tools_.standard_bar().Create(container_frame, true)) return false;
  PlaceBar(container_frame, tools_.standard_bar(), GetUserSettings().standard_bar);
  return true;
}

bool IPFRAME::CreateFormatBar(CFrameWnd& container_frame) {
  if (!tools_.format_bar().Create(container_frame)) return false;
  PlaceBar(container_frame, tools_.format_bar(), GetUserSettings().format_bar);
  return true;
}

void IPFRAME::PlaceBar(CFrameWnd& container_frame, CControlBar& bar, const BARPLACEMENT& placement) {
  // Makes this frame, not the container's, the one the bar reports to.
  bar.SetOwner(hwnd());
  const CRect& place = placement.rect;
  if (placement.floating) {
    container_frame.FloatControlBar(bar, place.TopLeft(), CBRS_ALIGN_TOP);
  } else {
    // Only a wide bar in the upper half goes to the top. An upright one, say 30 wide and 400 high,
    // goes to the bottom wherever it was.
    const bool at_top = place.Width() > place.Height() && !IsInLowerHalf(place);
    container_frame.DockControlBar(bar, at_top ? AFX_IDW_DOCKBAR_TOP : AFX_IDW_DOCKBAR_BOTTOM);
  }
  // The bar is hidden only after it has been placed, so it has a place to come back to.
  if (!placement.show) container_frame.ShowControlBar(bar, false);
}

void IPFRAME::OnSetPreviewMode(bool preview) {
  if (preview) SendMessageToDescendants(WM_COMMAND, ID_PREVIEW_STARTED);
  COleIPFrameWnd::OnSetPreviewMode(preview);
}

void IPFRAME::OnClose() {
  // Taken before the base class closes the frame, while the bars still exist.
  CaptureWindowState(GetUserSettings(), true);
  COleIPFrameWnd::OnClose();
}

void IPFRAME::OnDestroy() {
  // The drop target is withdrawn while the window handle is still valid.
  drop_target_.Revoke();
  COleIPFrameWnd::OnDestroy();
  // Their windows are the container's children, and would outlast this one.
  tools_.standard_bar().DestroyWindow();
  tools_.format_bar().DestroyWindow();
}
