#include "framework/ole/server/ole_in_place_frame.h"

#include "framework/ole/ole_server_doc.h"
#include "framework/ole/server/container_frame.h"
#include "framework/ole/server/resize_bar.h"
#include "resources/framework_ids.h"

namespace {

void Rehouse(CView& view, HWND parent, UINT id) {
  SetParent(view.hwnd(), parent);
  SetWindowLongPtr(view.hwnd(), GWLP_ID, id);
  SetWindowPos(view.hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

}  // namespace

COleIPFrameWnd::COleIPFrameWnd() = default;

COleIPFrameWnd::~COleIPFrameWnd() = default;

bool COleIPFrameWnd::PreCreateWindow(CREATESTRUCT& create) {
  create.style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
  return CFrameWnd::PreCreateWindow(create);
}

COleServerDoc* COleIPFrameWnd::GetServerDocument() const {
  return borrowed_.view ? dynamic_cast<COleServerDoc*>(borrowed_.view->GetDocument()) : nullptr;
}

void COleIPFrameWnd::TakeView(CView& view) {
  borrowed_ = {.view = &view,
               .parent = ::GetParent(view.hwnd()),
               .id = view.GetDlgCtrlID(),
               .scroll_bars = view.GetStyle() & (WS_HSCROLL | WS_VSCROLL),
               .edge = static_cast<DWORD>(GetWindowLong(view.hwnd(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE)};
  if (CFrameWnd* home = view.GetParentFrame()) home->SetActiveView(nullptr);
  view.ModifyStyle(borrowed_.scroll_bars, 0);
  view.ModifyStyleEx(borrowed_.edge, 0);
  Rehouse(view, hwnd(), AFX_IDW_PANE_FIRST);
  SetActiveView(&view, false);
}

void COleIPFrameWnd::ReturnView() {
  CloseProcAllows();  // Ends a print preview.
  SetActiveView(nullptr);
  const BorrowedView borrowed = std::exchange(borrowed_, {});
  if (!borrowed.view || !IsWindow(borrowed.parent)) return;
  if (IsChild(hwnd(), GetFocus())) ::SetFocus(::GetParent(hwnd()));

  CView& view = *borrowed.view;
  view.ModifyStyle(0, borrowed.scroll_bars);
  view.ModifyStyleEx(0, borrowed.edge);
  Rehouse(view, borrowed.parent, borrowed.id);
  CRect room;
  ::GetClientRect(borrowed.parent, &room);
  ::SendMessage(borrowed.parent, WM_SIZE, SIZE_RESTORED, MAKELPARAM(room.right, room.bottom));  // Lays it out again.
  if (CFrameWnd* home = view.GetParentFrame()) home->SetActiveView(&view);
}

bool COleIPFrameWnd::JoinContainer(IOleInPlaceFrame& container, const OLEINPLACEFRAMEINFO& info) {
  container_ = ComPtr<IOleInPlaceFrame>(&container);
  container_info_ = info;
  container_frame_ = std::make_unique<COleCntrFrameWnd>(container);
  if (!container_frame_->hwnd() || !OnCreateControlBars(*container_frame_)) return false;
  container_frame_->ShowBars(false);
  return true;
}

void COleIPFrameWnd::RepositionFrame(const CRect& position, const CRect& clip) {
  position_ = position;
  clip_ = clip;
  RecalcLayout();
}

void COleIPFrameWnd::RequestPosition(const CRect& position) {
  if (COleServerDoc* document = GetServerDocument()) document->RequestPositionChange(position);
}

// The container decides where the document is. The frame is cut to the clip rectangle; what it holds is not.
void COleIPFrameWnd::RecalcLayout() {
  CWnd* resize_bar = FromHandle(GetDlgItem(hwnd(), AFX_IDW_RESIZE_BAR));
  const int border = resize_bar ? COleResizeBar::kThickness : 0;
  const CRect whole = position_.Inflated(border, border);
  const CRect shown = whole & clip_;
  MoveWindow(shown);
  if (resize_bar) resize_bar->MoveWindow(whole - shown.TopLeft());
  const CRect rest = RepositionBars(position_ - shown.TopLeft());
  if (CWnd* pane = FromHandle(GetDlgItem(hwnd(), AFX_IDW_PANE_FIRST))) pane->MoveWindow(rest);
}

bool COleIPFrameWnd::PreTranslateMessage(MSG& message) {
  if (CFrameWnd::PreTranslateMessage(message)) return true;
  return container_ && message.message <= WM_KEYLAST &&
         OleTranslateAccelerator(container_, &container_info_, &message) == S_OK;
}

void COleIPFrameWnd::OnIdleUpdateCmdUI() {
  CFrameWnd::OnIdleUpdateCmdUI();
  if (container_frame_) container_frame_->OnIdleUpdateCmdUI();
}

// A container that destroys its window without warning must not take the view, and what was typed, with it.
void COleIPFrameWnd::OnDestroy() {
  if (COleServerDoc* document = GetServerDocument()) document->OnDeactivate();
  CFrameWnd::OnDestroy();
}

void COleIPFrameWnd::PostNcDestroy() {
  container_frame_.reset();
  container_.reset();
  CFrameWnd::PostNcDestroy();
}
