// The thin part of CWnd: questions and requests that go straight to the system.

#include <new>
#include <utility>
#include <vector>

#include "framework/documents/frame_window.h"
#include "framework/windows/window.h"

namespace {

void ModifyStyleWord(HWND window, int index, DWORD remove, DWORD add) {
  if (window) SetWindowLong(window, index, (GetWindowLong(window, index) & ~remove) | add);
}

// Each window before its children, as they lie from top to bottom. The system lists the children of a window in one
// request, where stepping from one window to the next asks it again at every step.
std::vector<HWND> DescendantsOf(HWND parent) {
  struct Found {
    std::vector<HWND> windows;
    bool out_of_memory = false;
  } found;
  // No exception may cross the system's call.
  const auto add = [](HWND window, LPARAM list) CALLBACK -> BOOL {
    auto& into = *reinterpret_cast<Found*>(list);
    try {
      into.windows.push_back(window);
      return TRUE;
    } catch (const std::bad_alloc&) {
      into.out_of_memory = true;
      return FALSE;
    }
  };
  EnumChildWindows(parent, add, reinterpret_cast<LPARAM>(&found));
  if (found.out_of_memory) throw std::bad_alloc();
  return std::move(found.windows);
}

}  // namespace

std::string GetWindowTextOf(HWND window) {
  std::string text(GetWindowTextLength(window), '\0');
  if (!text.empty()) text.resize(GetWindowText(window, text.data(), text.size() + 1));
  return text;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wparam, LPARAM lparam) const {
  return hwnd_ ? ::SendMessage(hwnd_, message, wparam, lparam) : 0;
}

bool CWnd::PostMessage(UINT message, WPARAM wparam, LPARAM lparam) const {
  return hwnd_ && ::PostMessage(hwnd_, message, wparam, lparam);
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wparam, LPARAM lparam) const {
  if (!hwnd_) return;
  for (const HWND window : DescendantsOf(hwnd_)) {
    if (FromHandle(window)) ::SendMessage(window, message, wparam, lparam);
  }
}

CRect CWnd::GetClientRect() const {
  CRect rect;
  ::GetClientRect(hwnd_, &rect);
  return rect;
}

CRect CWnd::GetWindowRect() const {
  CRect rect;
  ::GetWindowRect(hwnd_, &rect);
  return rect;
}

CPoint CWnd::ClientToScreen(CPoint point) const {
  ::ClientToScreen(hwnd_, &point);
  return point;
}

CPoint CWnd::ScreenToClient(CPoint point) const {
  ::ScreenToClient(hwnd_, &point);
  return point;
}

void CWnd::MoveWindow(const CRect& rect, bool repaint) {
  if (hwnd_) ::MoveWindow(hwnd_, rect.left, rect.top, rect.Width(), rect.Height(), repaint);
}

void CWnd::CenterWindow() {
  CRect screen;
  SystemParametersInfo(SPI_GETWORKAREA, 0, &screen, 0);
  CRect around = screen;
  const HWND owner = GetWindow(hwnd_, GW_OWNER);
  if (owner && ::IsWindowVisible(owner) && !IsIconic(owner)) ::GetWindowRect(owner, &around);

  const CSize size = GetWindowRect().Size();
  CPoint origin = around.CenterPoint() - CSize(size.cx / 2, size.cy / 2);
  if (screen.PtInRect(around.CenterPoint())) {  // Otherwise the owner is on another monitor.
    origin.x = std::max(screen.left, std::min(origin.x, screen.right - size.cx));
    origin.y = std::max(screen.top, std::min(origin.y, screen.bottom - size.cy));
  }
  SetWindowPos(hwnd_, nullptr, origin.x, origin.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWnd::ShowWindow(int command) {
  if (hwnd_) ::ShowWindow(hwnd_, command);
}

bool CWnd::IsWindowVisible() const { return hwnd_ && ::IsWindowVisible(hwnd_); }

void CWnd::EnableWindow(bool enable) {
  if (hwnd_) ::EnableWindow(hwnd_, enable);
}

void CWnd::Invalidate(bool erase) {
  if (hwnd_) ::InvalidateRect(hwnd_, nullptr, erase);
}

void CWnd::InvalidateRect(const CRect& rect, bool erase) {
  if (!hwnd_) return;
  if (!gathered_invalid_) {
    ::InvalidateRect(hwnd_, &rect, erase);
    return;
  }
  const CRgn area(CreateRectRgnIndirect(&rect));
  CombineRgn(gathered_invalid_, gathered_invalid_, area, RGN_OR);
  gathered_erase_ = gathered_erase_ || erase;
}

void CWnd::BeginGatheringInvalidation() {
  if (!gathered_invalid_) gathered_invalid_.reset(CreateRectRgn(0, 0, 0, 0));
}

void CWnd::EndGatheringInvalidation() {
  const CRgn gathered(gathered_invalid_.release());
  const bool erase = std::exchange(gathered_erase_, false);
  if (hwnd_ && gathered) ::InvalidateRgn(hwnd_, gathered, erase);
}

void CWnd::UpdateWindow() {
  if (hwnd_) ::UpdateWindow(hwnd_);
}

void CWnd::SetFocus() {
  if (hwnd_) ::SetFocus(hwnd_);
}

DWORD CWnd::GetStyle() const { return hwnd_ ? GetWindowLong(hwnd_, GWL_STYLE) : 0; }

void CWnd::ModifyStyle(DWORD remove, DWORD add) { ModifyStyleWord(hwnd_, GWL_STYLE, remove, add); }

void CWnd::ModifyStyleEx(DWORD remove, DWORD add) { ModifyStyleWord(hwnd_, GWL_EXSTYLE, remove, add); }

UINT CWnd::GetDlgCtrlID() const { return hwnd_ ? ::GetDlgCtrlID(hwnd_) : 0; }

std::string CWnd::GetWindowText() const { return GetWindowTextOf(hwnd_); }

void CWnd::SetWindowText(const std::string& text) {
  if (hwnd_) ::SetWindowText(hwnd_, text.c_str());
}

CWnd* CWnd::GetParent() const { return hwnd_ ? FromHandle(::GetParent(hwnd_)) : nullptr; }

CFrameWnd* CWnd::GetParentFrame() const {
  for (HWND window = hwnd_; window && (window = ::GetParent(window));) {
    CWnd* object = FromHandle(window);
    if (object && object->IsFrameWnd()) return static_cast<CFrameWnd*>(object);
  }
  return nullptr;
}

CFrameWnd* CWnd::GetTopLevelFrame() {
  CFrameWnd* top = IsFrameWnd() ? static_cast<CFrameWnd*>(this) : GetParentFrame();
  while (top && top->GetParentFrame()) top = top->GetParentFrame();
  return top;
}

HWND CWnd::GetOwner() const { return owner_ || !hwnd_ ? owner_ : ::GetParent(hwnd_); }
