/*
 * Creates views, ties them to their document and frame, and passes on painting, activation and
 * commands. The context given to `CreateFromContext` reaches `OnCreate` as the creation parameter,
 * where the view joins its document. From then on the view lives as long as its window:
 * `OnDestroy` takes it out of the frame, and `PostNcDestroy` out of the document.
 */
#include "framework/documents/view.h"

#include "framework/base/library_call.h"
#include "framework/documents/document.h"
#include "framework/documents/frame_window.h"
#include "framework/gdi/device_context.h"
#include "framework/windows/later_functions.h"
#include "framework/windows/system_cursor.h"

CView* CView::CreateFromContext(CCreateContext& context, HWND parent, UINT id, const CRect& rect, DWORD style) {
  const LibraryCall call;
  CView* view = context.view_class->CreateObject<CView>().release();
  if (!view) return nullptr;
  if (view->Create(nullptr, nullptr, style, rect, parent, id, &context)) return view;
  view->DeleteLater();
  return nullptr;
}

const MessageMap& CView::GetMessageMap() const {
  static const MessageMap map = CWnd::GetMessageMap().With({
      on::Message(WM_INITIALUPDATE, &CView::OnInitialUpdateMessage),
  });
  return map;
}

bool CView::PreCreateWindow(CREATESTRUCT& create) {
  // A derived class that has already chosen a window class keeps it.
  if (!create.lpszClass) {
    create.lpszClass = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, SystemCursor(IDC_ARROW),
                                           reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
  }
  if (create.style & WS_BORDER) {
    create.style &= ~WS_BORDER;
    create.dwExStyle |= WS_EX_CLIENTEDGE;
  }
  return true;
}

int CView::OnCreate(CREATESTRUCT& create) {
  const auto* context = static_cast<const CCreateContext*>(create.lpCreateParams);
  if (context && context->document) context->document->AddView(*this);
  return CWnd::OnCreate(create);
}

void CView::OnDestroy() {
  CFrameWnd* frame = GetParentFrame();
  // Done while the window still has its parent, so that the frame does not go on routing commands
  // to a dying view.
  if (frame && frame->GetActiveView() == this) frame->SetActiveView(nullptr);
  CWnd::OnDestroy();
}

void CView::PostNcDestroy() {
  DeleteLater();  // Before the document can retire, so that the view is deleted first.
  if (document_) document_->RemoveView(*this);
}

void CView::OnPaint() {
  CPaintDC dc(hwnd());
  OnDraw(dc);
}

int CView::OnMouseActivate(HWND top_level, UINT hit, UINT message) {
  const int result = CWnd::OnMouseActivate(top_level, hit, message);
  CFrameWnd* frame = GetParentFrame();
  if (!frame || result == MA_NOACTIVATE || result == MA_NOACTIVATEANDEAT) return result;

  const HWND focus = GetFocus();
  if (frame->GetActiveView() != this) {
    frame->SetActiveView(this);
  } else if (focus != hwnd() && !IsChild(hwnd(), focus)) {
    OnActivateView(true, this, this);
  }
  return result;
}

void CView::OnActivateView(bool activate, CView*, CView*) {
  const HWND active = GetActiveWindow();
  // SetFocus would also activate the top-level window, so a view in an inactive one leaves the
  // focus alone.
  if (activate && active && active == GetRootWindow(hwnd())) SetFocus();
}

bool CView::OnCmdMsg(const Command& command) {
  return CWnd::OnCmdMsg(command) || (document_ && document_->OnCmdMsg(command));
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM) {
  OnInitialUpdate();
  return 0;
}
