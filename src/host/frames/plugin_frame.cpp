#include "host/frames/plugin_frame.h"

#include "filling/views/base_view.h"
#include "host/application/forms_app.h"
#include "host/frames/window_state.h"
#include "model/system/user_settings.h"
#include "resources/application_ids.h"
#include "resources/command_ids.h"
#include "resources/framework_ids.h"

const MessageMap& FPlugInFrame::GetMessageMap() const {
  static const MessageMap map = CRQVFrameWnd::GetMessageMap().With({
      on::Command(ID_AUTOHELP, &FPlugInFrame::OnAutohelp),
      on::Update(ID_AUTOHELP, &FPlugInFrame::OnUpdateAutohelp),
      on::Command(ID_HOME_PAGE, &FPlugInFrame::OnHomePage),
  });
  return map;
}

LRESULT FPlugInFrame::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
  const std::optional<LRESULT> answer =
      AnswerFrameMessage(*this, widgets_, WheelZoom::Allowed, message, wparam, lparam);
  return answer ? *answer : CRQVFrameWnd::WindowProc(message, wparam, lparam);
}

int FPlugInFrame::OnCreate(CREATESTRUCT& create) {
  if (CRQVFrameWnd::OnCreate(create) == -1) return -1;
  EnableDocking(CBRS_ALIGN_ANY);
  page_bar_.SetNotify(this);
  if (!toolbar_.Create(*this, false, GetDockWindow(AFX_IDW_DOCKBAR_TOP)) ||
      !page_bar_.Create(*this, IDC_PAGE_SCROLL_BAR) || !tips_.Create(*this, GetUserSettings().auto_help)) {
    return -1;
  }
  DockControlBar(toolbar_, AFX_IDW_DOCKBAR_TOP);

  widgets_.Add(&page_bar_, GetPageScrollBarMessage());
  widgets_.Add(static_cast<STDTOOLBAR*>(&toolbar_), RegisterStringMessage(IDS_GET_STANDARD_TOOLBAR_MESSAGE));
  widgets_.Add(&tips_, RegisterStringMessage(IDS_GET_AUTOHELP_MESSAGE));
  PostMessage(WM_COMMAND, ID_FORM_OPENED);
  return 0;
}

bool FPlugInFrame::OnCreateClient(CREATESTRUCT& create, CCreateContext* context) {
  if (!CRQVFrameWnd::OnCreateClient(create, context)) return false;
  // There is no splitter here to lend the view a vertical scroll bar.
  if (CWnd* view = FromHandle(GetDlgItem(hwnd(), AFX_IDW_PANE_FIRST))) view->ModifyStyle(0, WS_VSCROLL);
  return true;
}

void FPlugInFrame::PageChosen(int page) {
  if (auto* view = dynamic_cast<FBASEVIEW*>(GetActiveView())) view->SetCurrentPage(page);
}

void FPlugInFrame::Scroll(UINT code, int position, HWND scroll_bar) {
  if (CView* view = GetActiveView())
    view->SendMessage(WM_HSCROLL, MAKEWPARAM(code, position), reinterpret_cast<LPARAM>(scroll_bar));
}

void FPlugInFrame::OnAutohelp() {
  tips_.ToggleVisible(*this);
  RecalcLayout();
  CaptureWindowState(GetUserSettings(), false, this);
}

void FPlugInFrame::OnUpdateAutohelp(CCmdUI& button) { tips_.UpdateToggleUI(button); }

void FPlugInFrame::OnHomePage() { GetFormsApp()->ShowHomePage(this); }
