/*
 * Runs the main window from its saved placement to its closing. Creation takes position and state
 * from the user settings, makes the status bar and registers the widgets that other code may ask
 * for by message. Commands go to the base class first and then to the shared desktop tools, except
 * that menu updates for the absent commands are caught before either. Closing can be refused by
 * the DDE server; otherwise the window state is captured before the base class goes on.
 */
#include "host/frames/main_frame.h"

#include <algorithm>

#include "framework/commands/command_ui.h"
#include "host/application/forms_app.h"
#include "host/frames/window_state.h"
#include "links/dde/dde_server.h"
#include "model/system/user_settings.h"
#include "resources/application_ids.h"
#include "resources/command_ids.h"
#include "resources/framework_ids.h"

namespace {

constexpr int kPagePaneWidth = 75;
constexpr int kLeastPercentOfDesktop = 10;

// Commands of editions with database access; the filler takes them off its menus.
constexpr UINT kAbsentCommands[] = {ID_CONNECTIONS, ID_TOGGLE_CONTROL_TOOLBAR, ID_BATCH_PRINT, ID_EXPORT_CONTENTS};

}  // namespace

const MessageMap& FFRAME::GetMessageMap() const {
  static const MessageMap map = CMDIFrameWnd::GetMessageMap().With({
      on::Message(WM_GETMINMAXINFO, &FFRAME::OnGetMinMaxInfo),
      on::Message(WM_DEVMODECHANGE, &FFRAME::OnSystemChange),
      on::Message(WM_WININICHANGE, &FFRAME::OnSystemChange),
      on::Command(ID_AUTOHELP, &FFRAME::OnAutohelp),
      on::Update(ID_AUTOHELP, &FFRAME::OnUpdateAutohelp),
      on::Ignore(ID_VIEW_CONTROL_TOOLBAR),
      on::Ignore(ID_TOGGLE_CONTROL_TOOLBAR),
      on::KeepState(ID_WINDOW_NEW, ID_WINDOW_TILE_VERT),
  });
  return map;
}

LRESULT FFRAME::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
  // The message number is registered once, on the first call, and kept.
  static const UINT set_title = RegisterStringMessage(IDS_SET_TITLE_MESSAGE);
  if (message == set_title && lparam) {
    SetTitle(reinterpret_cast<const char*>(lparam));
    return TRUE;
  }
  const std::optional<LRESULT> answer =
      AnswerFrameMessage(*this, widgets_, WheelZoom::Allowed, message, wparam, lparam);
  // Zero is a valid answer, so an empty optional, not zero, marks a message that was not handled.
  return answer ? *answer : CMDIFrameWnd::WindowProc(message, wparam, lparam);
}

bool FFRAME::OnCmdMsg(const Command& command) {
  // Only the update request is caught. It takes the item off the menu, and returning true ends the
  // routing there.
  if (command.kind == Command::Kind::Update &&
      std::count(std::begin(kAbsentCommands), std::end(kAbsentCommands), command.id)) {
    RemoveCmdUIMenuItem(*command.ui);
    return true;
  }
  return CMDIFrameWnd::OnCmdMsg(command) || tools_.OnCmdMsg(command);
}

bool FFRAME::PreCreateWindow(CREATESTRUCT& create) {
  const USERSETTINGS& settings = GetUserSettings();
  create.x = settings.win_left;
  create.y = settings.win_top;
  create.cx = settings.win_width;
  create.cy = settings.win_height;
  // If both flags are set, or neither, no style is added. If just one is, it decides: minimized
  // alone gives WS_MINIMIZE.
  if (settings.app_minimized != settings.app_maximized)
    create.style |= settings.app_minimized ? WS_MINIMIZE : WS_MAXIMIZE;
  return CMDIFrameWnd::PreCreateWindow(create);
}

int FFRAME::OnCreate(CREATESTRUCT& create) {
  if (CMDIFrameWnd::OnCreate(create) == -1) return -1;
  EnableDocking(CBRS_ALIGN_ANY);
  if (!CreateStatusBar()) return -1;
  // The widget list holds addresses of objects, so the toolbars can be entered although their
  // windows are made later.
  RegisterWidgets();
  return 0;
}

bool FFRAME::CreateStatusBar() {
  if (!status_bar_.Create(*this)) return false;
  // The indicators must be there before the page pane can be looked up by its id and given its
  // width.
  status_bar_.SetIndicators();
  status_bar_.SetPaneWidth(status_bar_.IndexOfIndicator(ID_INDICATOR_PAGE), kPagePaneWidth);
  status_bar_.SetBarStyle(status_bar_.GetBarStyle() | CBRS_BORDER_ANY | CBRS_BORDER_3D);
  BringWindowToTop(status_bar_.hwnd());  // First in the layout, so that it stays below the bottom dock.
  // The bar is created even if the settings hide it, so that it can be shown later without being
  // made anew.
  if (!GetUserSettings().status_bar) ShowControlBar(status_bar_, false);
  return true;
}

void FFRAME::RegisterWidgets() {
  widgets_.Add(&status_bar_, RegisterStringMessage(IDS_GET_STATUS_BAR_MESSAGE));
  widgets_.Add(tips_.get(), RegisterStringMessage(IDS_GET_AUTOHELP_MESSAGE));
  tools_.RegisterWidgets(widgets_);
}

void FFRAME::OnClose() {
  CDdeServer* server = GetDdeServer();
  // Leaves before any state is captured, so a refused close changes nothing here.
  if (server && server->QueryClose(false) == CloseAnswer::StayOpen) return;
  if (!GetActiveView()) CaptureWindowState(GetUserSettings(), false, this);  // A print preview has put the bars away.
  CMDIFrameWnd::OnClose();
}

void FFRAME::OnSetPreviewMode(bool preview) {
  // Child frames that stepped aside for the preview count as frames again on this command, so it
  // is sent before the base class switches mode.
  if (preview) SendMessageToDescendants(WM_COMMAND, ID_PREVIEW_STARTED);
  CMDIFrameWnd::OnSetPreviewMode(preview);
}

LRESULT FFRAME::OnGetMinMaxInfo(WPARAM, LPARAM limits) {
  CRect desktop;
  ::GetWindowRect(GetDesktopWindow(), &desktop);
  auto& info = *reinterpret_cast<MINMAXINFO*>(limits);
  // A maximized window covers the whole desktop from its corner, and dragging cannot make it
  // larger than that.
  info.ptMaxPosition = {0, 0};
  info.ptMaxSize = info.ptMaxTrackSize = {desktop.Width(), desktop.Height()};
  // On a desktop of 1920 by 1080 the window cannot be made smaller than 192 by 108.
  info.ptMinTrackSize = {MulDiv(desktop.Width(), kLeastPercentOfDesktop, 100),
                         MulDiv(desktop.Height(), kLeastPercentOfDesktop, 100)};
  return 0;
}

LRESULT FFRAME::OnSystemChange(WPARAM, LPARAM) {
  // The usual handling comes first, so that the fonts are reset after the system's change has been
  // dealt with.
  Default();
  if (CSheaf95App* application = GetFormsApp()) application->ResetFontsAndRedrawAll();
  return 0;
}

void FFRAME::OnAutohelp() {
  // Without a tip environment there is nothing to toggle, and only the layout is done again.
  if (tips_) tips_->ToggleVisible(*this);
  RecalcLayout();
}

void FFRAME::OnUpdateAutohelp(CCmdUI& item) {
  // The tip environment sets the menu item's state itself; without one the item is greyed.
  if (tips_) return tips_->UpdateToggleUI(item);
  item.Enable(false);
}
