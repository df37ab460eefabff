#include "host/frames/window_state.h"

#include "filling/bars/format_toolbar.h"
#include "filling/bars/frame_widgets.h"
#include "filling/bars/standard_toolbar.h"
#include "filling/bars/status_bar.h"
#include "filling/tips/tip_environment.h"
#include "framework/documents/application.h"
#include "framework/documents/frame_window.h"
#include "model/system/user_settings.h"

namespace {

void CaptureBar(const CControlBar* bar, BARPLACEMENT& placement) {
  if (bar && bar->hwnd()) placement = {bar->IsVisible(), bar->IsFloating(), bar->GetWindowRect()};
}

}  // namespace

void CaptureWindowState(USERSETTINGS& settings, bool skip_window, CFrameWnd* frame) {
  if (!frame) frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
  if (frame && !frame->IsInPlaceFrame()) {
    const bool minimized = IsIconic(frame->hwnd());
    if (!skip_window) {
      settings.app_minimized = minimized;
      settings.app_maximized = IsZoomed(frame->hwnd());
    }
    if (!skip_window && !settings.app_minimized && !settings.app_maximized) {
      const CRect window = frame->GetWindowRect();
      settings.win_left = window.left;
      settings.win_top = window.top;
      settings.win_width = window.Width();
      settings.win_height = window.Height();
    }
    if (!minimized) {
      CaptureBar(GetStandardToolBar(frame), settings.standard_bar);
      CaptureBar(GetFormatToolBar(frame), settings.format_bar);
      if (const IFillTipEnvironment* tips = GetFillTipEnvironment(frame)) settings.auto_help = tips->IsTipVisible();
    }
  }
  if (const QLStatusBar* bar = GetStatusBar(frame)) settings.status_bar = bar->IsVisible();
}
