/*
 * Runs a frame window around an active view: it builds the view, lays out bars around it, and
 * routes commands, keys and focus. Creation goes from LoadFrame through PreCreateWindow and
 * OnCreate to InitialUpdateFrame, and the resource id must be set first because the title,
 * accelerators, icon and menu come from it. A command is offered to the active view, then the
 * frame, then the application, until one takes it. Stale title and layout marks are worked off in
 * the idle update. The object outlives its window only until PostNcDestroy gives it up.
 */
#include "framework/documents/frame_window.h"

#include <algorithm>
#include <optional>
#include <span>

#include "framework/bars/control_bar.h"
#include "framework/base/module.h"
#include "framework/base/scope.h"
#include "framework/base/text.h"
#include "framework/commands/command_ui.h"
#include "framework/documents/application.h"
#include "framework/documents/document.h"
#include "framework/windows/system_cursor.h"
#include "resources/framework_ids.h"

namespace {

// The window with the first pane's id, looked for as deep as splitters nest.
CView* FindFirstPane(HWND frame) {
  // Each round looks among the direct children of the window found last: with a splitter the way
  // is frame, splitter, view. A window without such a child ends the search with null.
  for (HWND pane = frame; (pane = GetDlgItem(pane, AFX_IDW_PANE_FIRST));) {
    if (auto* view = dynamic_cast<CView*>(CWnd::FromHandle(pane))) return view;
  }
  return nullptr;
}

// The modifiers that are held, as an accelerator table's entry names them. Each GetKeyState asks the window manager,
// so this is asked only for a key that the table has.
BYTE HeldModifiers() {
  const auto held = [](int key) { return GetKeyState(key) < 0; };
  return (held(VK_SHIFT) ? FSHIFT : 0) | (held(VK_CONTROL) ? FCONTROL : 0) | (held(VK_MENU) ? FALT : 0);
}

// The entry of an accelerator table that stands for that key message: a virtual key with exactly the modifiers that
// are held, or a character. Null when there is none.
const ACCEL* FindAccelerator(std::span<const ACCEL> entries, const MSG& message) {
  const bool character = message.message == WM_CHAR || message.message == WM_SYSCHAR;
  if (!character && message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return nullptr;
  std::optional<BYTE> modifiers;
  for (const ACCEL& entry : entries) {
    if (entry.key != message.wParam || character == bool(entry.fVirt & FVIRTKEY)) continue;
    if (character) return &entry;
    if (!modifiers) modifiers = HeldModifiers();
    // Ctrl+S needs FCONTROL (0x08) alone; with Shift held as well the modifiers are 0x0C and the
    // entry does not match. The mask drops FVIRTKEY and FNOINVERT, which say nothing about held
    // keys.
    if ((entry.fVirt & (FSHIFT | FCONTROL | FALT)) == *modifiers) return &entry;
  }
  return nullptr;
}

// Leaves the stacking order alone, which RepositionBars relies on: it moves children while walking
// them in that order.
void Place(HWND window, const CRect& place) {
  SetWindowPos(window, nullptr, place.left, place.top, place.Width(), place.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

const MessageMap& CFrameWnd::GetMessageMap() const {
  static const MessageMap map = CWnd::GetMessageMap().With({
      on::Message(WM_SETMESSAGESTRING, &CFrameWnd::OnSetMessageString),
      on::Message(WM_MENUSELECT, &CFrameWnd::OnMenuSelect),
  });
  return map;
}

void CFrameWnd::LoadFrameResources(UINT resource_id) {
  resource_id_ = resource_id;
  title_ = ExtractSubString(LoadText(resource_id), 0);
  accelerators_ = LoadAccelerators(AfxGetInstanceHandle(), MAKEINTRESOURCE(resource_id));
}

bool CFrameWnd::LoadFrame(UINT resource_id, DWORD style, HWND parent, CCreateContext* context) {
  LoadFrameResources(resource_id);
  const CRect anywhere(CW_USEDEFAULT, 0, 0, 0);
  if (!CreateEx(0, nullptr, title_.c_str(), style, anywhere, parent, 0, context)) return false;
  if (!(GetStyle() & WS_CHILD)) SetMenu(hwnd(), LoadMenu(AfxGetInstanceHandle(), MAKEINTRESOURCE(resource_id)));
  // With a context, the update waits for InitialUpdateFrame, which CDocTemplate calls after the
  // document has been loaded.
  if (!context) SendMessageToDescendants(WM_INITIALUPDATE);
  return true;
}

bool CFrameWnd::PreCreateWindow(CREATESTRUCT& create) {
  if (!create.lpszClass) {
    create.lpszClass =
        AfxRegisterWndClass(CS_DBLCLKS, SystemCursor(IDC_ARROW), reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1),
                            LoadIcon(AfxGetInstanceHandle(), MAKEINTRESOURCE(resource_id_)));
  }
  return true;
}

int CFrameWnd::OnCreate(CREATESTRUCT& create) {
  if (CWnd::OnCreate(create) == -1 || !OnCreateClient(create, static_cast<CCreateContext*>(create.lpCreateParams))) {
    return -1;
  }
  // Posted, not sent, so that it arrives after creation has finished and finds a status bar that a
  // derived frame adds after this call.
  PostMessage(WM_SETMESSAGESTRING, IDS_IDLE_MESSAGE);
  RecalcLayout();
  return 0;
}

bool CFrameWnd::OnCreateClient(CREATESTRUCT&, CCreateContext* context) {
  if (!context || !context->view_class) return true;
  return CView::CreateFromContext(*context, hwnd(), AFX_IDW_PANE_FIRST, {}, WS_VISIBLE | WS_BORDER);
}

void CFrameWnd::InitialUpdateFrame(CDocument*, bool make_visible) {
  // Null when a view is already active, as can be when CSingleDocTemplate uses the frame again;
  // the activation below then falls away.
  const Watched<CView> first_view = active_view_ ? nullptr : FindFirstPane(hwnd());
  if (first_view) SetActiveView(first_view, false);
  if (make_visible) {
    SendMessageToDescendants(WM_INITIALUPDATE);
    ActivateFrame();
    if (first_view) first_view->OnActivateView(true, first_view, first_view);
  }
  OnUpdateFrameTitle(true);
}

void CFrameWnd::ActivateFrame(int show_command) {
  // With -1 the frame is shown only as far as needed: a hidden one gets SW_SHOWNORMAL, a minimized
  // one SW_RESTORE, and one that is already on screen gets no ShowWindow call.
  if (show_command == -1 && !IsWindowVisible()) show_command = SW_SHOWNORMAL;
  if (show_command == -1 && IsIconic(hwnd())) show_command = SW_RESTORE;
  if (show_command != -1) ShowWindow(show_command);
  // GetLastActivePopup answers the frame itself when it has no popup; otherwise an open dialog
  // comes up instead of being covered by its frame.
  if (show_command != SW_HIDE && !(GetStyle() & WS_CHILD)) BringWindowToTop(GetLastActivePopup(hwnd()));
}

void CFrameWnd::SetActiveView(CView* view, bool notify) {
  const Watched<CView> previous = active_view_;
  if (view == previous) return;
  // Cleared before the notice, so that a view set by the previous one's handler can be told from
  // the old one and is kept.
  active_view_ = nullptr;
  if (previous) previous->OnActivateView(false, view, previous);
  if (active_view_) return;  // The previous view has made another one active.
  active_view_ = view;
  if (view && notify) view->OnActivateView(true, view, previous);
}

CDocument* CFrameWnd::GetActiveDocument() { return active_view_ ? active_view_->GetDocument() : nullptr; }

void CFrameWnd::OnUpdateFrameTitle(bool add_to_title) {
  if (!(GetStyle() & FWS_ADDTOTITLE)) return;
  const CDocument* document = add_to_title ? GetActiveDocument() : nullptr;
  if (!document) return SetWindowText(title_);
  SetWindowText(title_.empty() ? document->GetTitle() : document->GetTitle() + " - " + title_);
}

CRect CFrameWnd::RepositionBars(CRect room, bool move) {
  // The stacking order decides who gets room first: each visible aligned bar takes its share of
  // `room`, and the next one sees only what is left. With `move` false this merely measures.
  for (HWND child = GetTopWindow(hwnd()); child; child = GetWindow(child, GW_HWNDNEXT)) {
    auto* bar = dynamic_cast<CControlBar*>(FromHandle(child));
    if (!bar || !(bar->GetStyle() & WS_VISIBLE) || !(bar->GetBarStyle() & CBRS_ALIGN_ANY)) continue;
    const CRect place = bar->TakeRoom(room);
    if (move) Place(child, place);
  }
  return room;
}

void CFrameWnd::RecalcLayout() {
  if (in_layout_ || !hwnd()) return;
  const ScopedValue scope(in_layout_, true);
  layout_is_stale_ = false;
  const CRect client = GetClientRect();
  if (client.IsRectNull()) return;  // A frame that is still being built is laid out once, when it gets a size.
  const CRect rest = RepositionBars(client);
  if (const HWND pane = GetDlgItem(hwnd(), AFX_IDW_PANE_FIRST)) Place(pane, rest);
}

bool CFrameWnd::OnCmdMsg(const Command& command) {
  return (active_view_ && active_view_->OnCmdMsg(command)) || CWnd::OnCmdMsg(command) ||
         (AfxGetApp() && AfxGetApp()->OnCmdMsg(command));
}

// The key of a command that is disabled is left to the window that it was typed in, as if it had no accelerator: so
// Shift+Delete without a selection deletes a character, and an in-place container sees the keys that we cannot use.
bool CFrameWnd::PreTranslateMessage(MSG& message) {
  const HACCEL accelerators = message.message <= WM_KEYLAST ? GetDefaultAccelerator() : nullptr;
  if (!accelerators) return false;
  if (accelerators != copied_table_) {
    // The first call, with no buffer, answers the number of entries. The copy is kept until
    // another table becomes the default, so a key press normally costs no new copy.
    copied_entries_.resize(CopyAcceleratorTable(accelerators, nullptr, 0));
    CopyAcceleratorTable(accelerators, copied_entries_.data(), static_cast<int>(copied_entries_.size()));
    copied_table_ = accelerators;
  }
  const ACCEL* entry = FindAccelerator(copied_entries_, message);
  return entry && IsCommandEnabled(entry->cmd) && TranslateAccelerator(hwnd(), accelerators, &message);
}

bool CFrameWnd::CloseProcAllows() {
  const CloseProc close_proc = close_proc_;  // It may clear itself.
  return !close_proc || close_proc();
}

void CFrameWnd::OnClose() {
  if (!CloseProcAllows()) return;
  const Watched<CDocument> document = GetActiveDocument();
  if (document && !document->CanCloseFrame(*this)) return;

  if (AfxGetMainWnd() == this) {
    // Without an active document no document has been asked yet, so all of them are asked before
    // the application is hidden.
    if (!document && !AfxGetApp()->SaveAllModified()) return;
    AfxGetApp()->HideApplication();
    AfxGetApp()->CloseAllDocuments();
  } else if (document && document->auto_delete()) {
    // When all views sit in this frame, closing the document destroys the frame too, so no
    // DestroyWindow follows. Otherwise only the window goes and the document stays with its other
    // frames.
    const auto is_here = [this](const CView* view) { return view->GetParentFrame() == this; };
    if (std::all_of(document->views().begin(), document->views().end(), is_here)) return document->OnCloseDocument();
  }
  DestroyWindow();
}

void CFrameWnd::OnDestroy() {
  if (AfxGetMainWnd() == this) AfxGetApp()->SetMainWnd(nullptr);
  CWnd::OnDestroy();
}

void CFrameWnd::PostNcDestroy() { DeleteLater(); }

void CFrameWnd::OnSize(UINT type, int width, int height) {
  CWnd::OnSize(type, width, height);
  if (type != SIZE_MINIMIZED) RecalcLayout();
}

bool CFrameWnd::OnEraseBkgnd(CDC& dc) { return active_view_ || CWnd::OnEraseBkgnd(dc); }

void CFrameWnd::OnActivate(UINT state, HWND other, bool minimized) {
  CWnd::OnActivate(state, other, minimized);
  CView* view = GetActiveFrame()->GetActiveView();
  if (view && state != WA_INACTIVE && !minimized) view->OnActivateView(true, view, view);
}

void CFrameWnd::OnSetFocus(HWND previous) {
  if (active_view_) return active_view_->SetFocus();
  CWnd::OnSetFocus(previous);
}

void CFrameWnd::OnInitMenuPopup(HMENU menu, UINT, bool system_menu) {
  if (!system_menu) UpdateMenuItems(menu, *this);
}

void CFrameWnd::OnIdleUpdateCmdUI() {
  if (std::exchange(title_is_stale_, false)) OnUpdateFrameTitle(true);
  if (layout_is_stale_) RecalcLayout();
  UpdateFloatingBars();
}

LRESULT CFrameWnd::OnSetMessageString(WPARAM string_id, LPARAM text) {
  if (CWnd* status_bar = FromHandle(GetDlgItem(hwnd(), AFX_IDW_STATUS_BAR))) {
    status_bar->SetWindowText(text ? reinterpret_cast<const char*>(text) : ExtractSubString(LoadText(string_id), 0));
  }
  return 0;
}

LRESULT CFrameWnd::OnMenuSelect(WPARAM item, LPARAM menu) {
  const bool is_command = !(HIWORD(item) & (MF_POPUP | MF_SEPARATOR | MF_SYSMENU));
  // A closed menu comes with a null `menu` and all flags set, so that case is tested first. For a
  // command the low word is its id, which also serves as the id of its prompt string.
  SetMessageText(!menu ? IDS_IDLE_MESSAGE : is_command ? LOWORD(item) : 0);
  return 0;
}
