/*
 * Runs a main frame that hosts child frames through the system's MDICLIENT window. The main frame
 * creates that client where a plain frame would create a view, and both classes end their message
 * handling in the system's MDI procedures. Children are created, activated and destroyed by
 * messages to the client, so that it can keep track of which one is active. Commands and the
 * question for the active document go to the active child, unless the main frame has an active
 * view of its own.
 */
#include "framework/documents/mdi_frames.h"

#include "framework/base/library_call.h"
#include "framework/base/module.h"
#include "framework/documents/application.h"
#include "framework/documents/document.h"
#include "resources/framework_ids.h"

namespace {

// The client numbers its children upwards from here, the third one getting 0xFF02, so command ids
// must stay below this range.
constexpr UINT kFirstChildId = 0xFF00;

}  // namespace

const MessageMap& CMDIFrameWnd::GetMessageMap() const {
  static const MessageMap map = CFrameWnd::GetMessageMap().With({
      on::Command(ID_WINDOW_NEW, &CMDIFrameWnd::OnWindowNew),
      on::CommandRange(ID_WINDOW_ARRANGE, ID_WINDOW_TILE_VERT, &CMDIFrameWnd::OnArrange),
  });
  return map;
}

// The pane id makes `RecalcLayout` treat the client like a view and give it the room that the bars
// leave; until then its size is zero.
bool CMDIFrameWnd::OnCreateClient(CREATESTRUCT&, CCreateContext*) {
  CLIENTCREATESTRUCT client{nullptr, kFirstChildId};
  mdi_client_ = CreateWindowEx(WS_EX_CLIENTEDGE, "MDICLIENT", nullptr,
                               WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | MDIS_ALLCHILDSTYLES, 0, 0, 0,
                               0, hwnd(), reinterpret_cast<HMENU>(AFX_IDW_PANE_FIRST), AfxGetInstanceHandle(), &client);
  return mdi_client_ != nullptr;
}

LRESULT CMDIFrameWnd::DefWindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
  return DefFrameProc(hwnd(), mdi_client_, message, wparam, lparam);
}

// The default processing would stretch the client over the bars.
void CMDIFrameWnd::OnSize(UINT type, int, int) {
  if (type != SIZE_MINIMIZED) RecalcLayout();
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive() const {
  const auto active = reinterpret_cast<HWND>(::SendMessage(mdi_client_, WM_MDIGETACTIVE, 0, 0));
  return dynamic_cast<CMDIChildWnd*>(FromHandle(active));
}

// While the main frame shows a view of its own, a print preview, the children are put away.
CFrameWnd* CMDIFrameWnd::GetActiveFrame() {
  CFrameWnd* child = GetActiveView() ? nullptr : MDIGetActive();
  return child ? child : this;
}

// The qualified call matters: without an active child the frame found is this one, and a virtual
// call would come back here without end.
CDocument* CMDIFrameWnd::GetActiveDocument() { return GetActiveFrame()->CFrameWnd::GetActiveDocument(); }

// The system adds the title of a maximized child by itself.
void CMDIFrameWnd::OnUpdateFrameTitle(bool add_to_title) {
  const CMDIChildWnd* child = MDIGetActive();
  CFrameWnd::OnUpdateFrameTitle(add_to_title && !(child && IsZoomed(child->hwnd())));
}

bool CMDIFrameWnd::OnCmdMsg(const Command& command) {
  // The comparison with `this` keeps the main frame from calling its own override again when no
  // child is active.
  CFrameWnd* active = GetActiveFrame();
  return (active != this && active->OnCmdMsg(command)) || CFrameWnd::OnCmdMsg(command);
}

bool CMDIFrameWnd::PreTranslateMessage(MSG& message) {
  return CFrameWnd::PreTranslateMessage(message) || (!GetActiveView() && TranslateMDISysAccel(mdi_client_, &message));
}

// Any id of the mapped range that is not tested by name tiles vertically, so an id added inside
// the range needs its own branch.
void CMDIFrameWnd::OnArrange(UINT command) {
  if (command == ID_WINDOW_ARRANGE) {
    ::SendMessage(mdi_client_, WM_MDIICONARRANGE, 0, 0);
  } else if (command == ID_WINDOW_CASCADE) {
    ::SendMessage(mdi_client_, WM_MDICASCADE, 0, 0);
  } else {
    ::SendMessage(mdi_client_, WM_MDITILE, command == ID_WINDOW_TILE_HORZ ? MDITILE_HORIZONTAL : MDITILE_VERTICAL, 0);
  }
}

// Opens one more frame on the document that is already active. Without a document or a template
// nothing happens.
void CMDIFrameWnd::OnWindowNew() {
  CDocument* document = GetActiveDocument();
  CDocTemplate* maker = document ? document->GetDocTemplate() : nullptr;
  if (CFrameWnd* frame = maker ? maker->CreateNewFrame(document) : nullptr) {
    maker->InitialUpdateFrame(*frame, document);
  }
}

const MessageMap& CMDIChildWnd::GetMessageMap() const {
  static const MessageMap map = CFrameWnd::GetMessageMap().With({
      on::Message(WM_MDIACTIVATE, &CMDIChildWnd::OnMDIActivateMessage),
  });
  return map;
}

bool CMDIChildWnd::LoadFrame(UINT resource_id, DWORD style, HWND parent, CCreateContext* context) {
  const auto* main_frame = dynamic_cast<CMDIFrameWnd*>(parent ? FromHandle(parent) : AfxGetMainWnd());
  LoadFrameResources(resource_id);
  CREATESTRUCT create{};
  create.x = create.y = create.cx = create.cy = CW_USEDEFAULT;
  create.style = style | WS_CHILD | WS_CLIPSIBLINGS;
  if (!main_frame || !PreCreateWindow(create)) return false;

  // It is shown only once it is whole: the system would activate and size a visible child in the middle of its
  // creation.
  const DWORD state = create.style & (WS_VISIBLE | WS_MAXIMIZE);
  // `PreCreateWindow` may change the style, so the state is split off after it. From WS_CHILD |
  // WS_VISIBLE | WS_MAXIMIZE only WS_CHILD goes into the request. The request may live on the
  // stack because SendMessage returns only after the child is created.
  MDICREATESTRUCT request{
      create.lpszClass, GetTitle().c_str(),    AfxGetInstanceHandle(),           create.x, create.y, create.cx,
      create.cy,        create.style & ~state, reinterpret_cast<LPARAM>(context)};
  const LibraryCall call;
  const CreationScope scope(*this);
  if (!::SendMessage(main_frame->mdi_client(), WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&request))) return false;
  // Must be set before `ActivateFrame`, which reads it to choose how a hidden child is first
  // shown.
  starts_maximized_ = state & WS_MAXIMIZE;
  if (state & WS_VISIBLE) ActivateFrame();
  return true;
}

int CMDIChildWnd::OnCreate(CREATESTRUCT& create) {
  // For an MDI child the creation parameter is the MDICREATESTRUCT, and the context sits in its
  // `lParam`. The base class gets a copy with the context in the usual place.
  CREATESTRUCT unwrapped = create;
  unwrapped.lpCreateParams = reinterpret_cast<void*>(static_cast<MDICREATESTRUCT*>(create.lpCreateParams)->lParam);
  return CFrameWnd::OnCreate(unwrapped);
}

LRESULT CMDIChildWnd::DefWindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
  return DefMDIChildProc(hwnd(), message, wparam, lparam);
}

bool CMDIChildWnd::DestroyWindow() {
  if (!hwnd()) return false;
  // Fetched first, because the child frame owns itself and goes with its window: after the message
  // no member may be used.
  const Watched<CFrameWnd> main_frame = GetParentFrame();
  ::SendMessage(::GetParent(hwnd()), WM_MDIDESTROY, reinterpret_cast<WPARAM>(hwnd()), 0);
  // When the last child goes, no other is activated that would refresh the title.
  if (main_frame) main_frame->OnUpdateFrameTitle(true);
  return true;
}

void CMDIChildWnd::ActivateFrame(int show_command) {
  if (show_command == -1 && !(GetStyle() & WS_VISIBLE) && starts_maximized_) show_command = SW_SHOWMAXIMIZED;
  // A visible child that is not minimized skips this when called with -1, so it keeps its size and
  // is only activated below.
  if (show_command != -1 || !(GetStyle() & WS_VISIBLE) || IsIconic(hwnd())) CFrameWnd::ActivateFrame(show_command);
  if (show_command != SW_HIDE) ::SendMessage(::GetParent(hwnd()), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hwnd()), 0);
}

void CMDIChildWnd::OnUpdateFrameTitle(bool add_to_title) {
  if (CFrameWnd* main_frame = GetParentFrame()) main_frame->OnUpdateFrameTitle(add_to_title);
  if (const CDocument* document = add_to_title ? GetActiveDocument() : nullptr) SetWindowText(document->GetTitle());
}

// Both the child that loses activation and the one that gains it get this message; `activated`
// names the gaining one.
LRESULT CMDIChildWnd::OnMDIActivateMessage(WPARAM, LPARAM activated) {
  Default();
  OnMDIActivate(reinterpret_cast<HWND>(activated) == hwnd());
  return 0;
}

void CMDIChildWnd::OnMDIActivate(bool activate) {
  if (CView* view = GetActiveView()) view->OnActivateView(activate, view, view);
  if (CFrameWnd* main_frame = activate ? GetParentFrame() : nullptr) main_frame->OnUpdateFrameTitle(true);
}
