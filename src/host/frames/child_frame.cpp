/*
 * Holds one form's panes and the page bar that steers them. What the user does on the page bar
 * reaches the notifier, which hands it to the panes through its reference to the splitter.
 * Questions for a widget are answered from the widget list ahead of ordinary message handling.
 * Idle time is used to keep the title in step with the document's modified state.
 */
#include "host/frames/child_frame.h"

#include "filling/bars/standard_toolbar.h"
#include "filling/document/fill_document.h"
#include "filling/views/base_view.h"
#include "host/application/forms_app.h"
#include "resources/application_ids.h"
#include "resources/command_ids.h"

namespace {

constexpr CSize kLeastPane(10, 10);

}  // namespace

void CChildFrame::CHILDPAGENOTIFY::PageChosen(int page) {
  // Every form pane turns to the page, in all rows and columns, so split views stay on the same
  // page.
  for (int column = 0; column < splitter_.GetColumnCount(); ++column) {
    for (int row = 0; row < splitter_.GetRowCount(); ++row) {
      if (FBASEVIEW* pane = splitter_.GetFormPane(row, column)) pane->SetCurrentPage(page);
    }
  }
}

void CChildFrame::CHILDPAGENOTIFY::Scroll(UINT code, int position, HWND scroll_bar) {
  // Only the first column is sent the message, once for each row.
  for (int row = 0; row < splitter_.GetRowCount(); ++row) {
    if (const CView* pane = splitter_.GetPane(row, 0)) {
      pane->SendMessage(WM_HSCROLL, MAKEWPARAM(code, position), reinterpret_cast<LPARAM>(scroll_bar));
    }
  }
}

const MessageMap& CChildFrame::GetMessageMap() const {
  static const MessageMap map = CMDIChildWnd::GetMessageMap().With({
      on::Command(ID_PREVIEW_STARTED, &CChildFrame::OnPreviewStarted),
  });
  return map;
}

LRESULT CChildFrame::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
  return widgets_.CanAnswer(message) ? widgets_.Answer(message, lparam)
                                     : CMDIChildWnd::WindowProc(message, wparam, lparam);
}

bool CChildFrame::PreCreateWindow(CREATESTRUCT& create) {
  create.style |= WS_MAXIMIZE;
  // When the application runs embedded, the visible style is not added here; without an
  // application object it is.
  if (!GetFormsApp() || !GetFormsApp()->options().embedding) create.style |= WS_VISIBLE;
  return CMDIChildWnd::PreCreateWindow(create);
}

int CChildFrame::OnCreate(CREATESTRUCT& create) {
  if (CMDIChildWnd::OnCreate(create) == -1) return -1;
  EnableDocking(CBRS_ALIGN_ANY);
  // The notifier is set before the window exists, so no choice can come too early to be passed on.
  page_bar_.SetNotify(&page_notify_);
  if (!page_bar_.Create(*this, IDC_PAGE_SCROLL_BAR)) return -1;
  widgets_.Add(static_cast<PAGE_SCROLL_BAR*>(&page_bar_), GetPageScrollBarMessage());
  return 0;
}

bool CChildFrame::OnCreateClient(CREATESTRUCT&, CCreateContext* context) {
  return context && splitter_.Create(*this, kLeastPane, *context);
}

bool CChildFrame::DestroyWindow() {
  // The frame lets go of its active view first, so that it does not refer to a view that is being
  // destroyed with it.
  SetActiveView(nullptr);
  return CMDIChildWnd::DestroyWindow();
}

void CChildFrame::OnMDIActivate(bool activate) {
  CMDIChildWnd::OnMDIActivate(activate);
  // A view of another kind, or none, has no zoom to show and leaves the toolbar alone.
  const auto* view = activate ? dynamic_cast<FBASEVIEW*>(GetActiveView()) : nullptr;
  if (STDTOOLBAR* toolbar = view ? GetStandardToolBar(this) : nullptr) toolbar->ShowZoom(view->GetZoom());
}

void CChildFrame::OnSetPreviewMode(bool preview) {
  awaits_preview_ = false;
  CMDIChildWnd::OnSetPreviewMode(preview);
}

void CChildFrame::OnUpdateFrameTitle(bool add_to_title) {
  CMDIChildWnd::OnUpdateFrameTitle(add_to_title);
  auto* document = dynamic_cast<FILLDOCUMENT*>(GetActiveDocument());
  // The base class has just set the title, and the document builds its own from that text.
  if (document && add_to_title) SetWindowText(document->GetFrameTitle(GetWindowText()));
}

void CChildFrame::OnIdleUpdateCmdUI() {
  if (CDocument* document = GetActiveDocument()) {
    const bool modified = document->IsModified();
    // The remembered state starts empty, which differs from both true and false, so the first idle
    // pass with a document refreshes the title. After that only a change does: false then false
    // does nothing, false then true refreshes.
    if (std::exchange(titled_as_modified_, modified) != modified) DelayUpdateFrameTitle();
  }
  CMDIChildWnd::OnIdleUpdateCmdUI();
}
