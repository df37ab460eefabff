#include "framework/windows/window.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "framework/base/library_call.h"
#include "framework/base/module.h"
#include "framework/base/scope.h"
#include "framework/base/text.h"
#include "framework/gdi/device_context.h"
#include "framework/windows/later_functions.h"
#include "framework/windows/system_cursor.h"

namespace {

// What is known about a window that our procedure serves. `object` is null once the object has let go of a window
// whose procedure could not be given back, because somebody else subclassed it after us.
struct Binding {
  CWnd* object;
  WNDPROC super_procedure;
};

std::map<HWND, Binding> bindings;
std::set<std::string> registered_classes;
CWnd* being_created = nullptr;
MSG current_message{};

WNDPROC ProcedureOf(HWND window) { return reinterpret_cast<WNDPROC>(GetWindowLongPtr(window, GWLP_WNDPROC)); }

WNDPROC SetProcedure(HWND window, WNDPROC procedure) {
  return reinterpret_cast<WNDPROC>(SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

LRESULT CallSuper(WNDPROC procedure, HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return procedure ? CallWindowProc(procedure, window, message, wparam, lparam)
                   : DefWindowProc(window, message, wparam, lparam);
}

bool IsInput(UINT message) {
  return (message >= WM_KEYFIRST && message <= WM_KEYLAST) || (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST);
}

}  // namespace

const char* AfxRegisterWndClass(UINT style, HCURSOR cursor, HBRUSH background, HICON icon) {
  const std::string name = PrintText("Vellum:%x:%p:%p:%p", style, cursor, background, icon);
  return RegisterNamedWndClass(name.c_str(), style, cursor, background, icon);
}

const char* RegisterNamedWndClass(const char* name, UINT style, HCURSOR cursor, HBRUSH background, HICON icon) {
  const auto [entry, is_new] = registered_classes.insert(name);
  if (is_new) {
    const WNDCLASS description{style, CWnd::Procedure, 0,          0,       AfxGetInstanceHandle(),
                               icon,  cursor,          background, nullptr, name};
    RegisterClass(&description);
  }
  return entry->c_str();
}

void UnregisterWndClasses() {
  std::erase_if(registered_classes,
                [](const std::string& name) { return UnregisterClass(name.c_str(), AfxGetInstanceHandle()); });
}

bool ServesAnyWindow() { return !bindings.empty(); }

CWnd::CreationScope::CreationScope(CWnd& window) : previous_(std::exchange(being_created, &window)) {}

CWnd::CreationScope::~CreationScope() { being_created = previous_; }

CWnd::~CWnd() {
  // The subclass's part of this object is gone, so the window must not find it any more.
  const HWND window = hwnd_;
  UnsubclassWindow();
  if (window && created_here_) ::DestroyWindow(window);
}

CWnd* CWnd::FromHandle(HWND window) {
  const auto found = bindings.find(window);
  return found == bindings.end() ? nullptr : found->second.object;
}

bool CWnd::CreateEx(DWORD extended_style, const char* class_name, const char* title, DWORD style, const CRect& rect,
                    HWND parent, UINT_PTR id_or_menu, void* parameter) {
  CREATESTRUCT create{.lpCreateParams = parameter,
                      .hInstance = AfxGetInstanceHandle(),
                      .hMenu = reinterpret_cast<HMENU>(id_or_menu),
                      .hwndParent = parent,
                      .cy = rect.Height(),
                      .cx = rect.left == CW_USEDEFAULT ? CW_USEDEFAULT : rect.Width(),
                      .y = rect.top,
                      .x = rect.left,
                      .style = static_cast<LONG>(style),
                      .lpszName = title,
                      .lpszClass = class_name,
                      .dwExStyle = extended_style};
  if (!PreCreateWindow(create)) return false;
  if (!create.lpszClass) create.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, SystemCursor(IDC_ARROW));

  const LibraryCall call;  // An object that owns itself retires when its creation fails.
  const CreationScope scope(*this);
  const HWND window =
      CreateWindowEx(create.dwExStyle, create.lpszClass, create.lpszName, create.style, create.x, create.y, create.cx,
                     create.cy, create.hwndParent, create.hMenu, create.hInstance, create.lpCreateParams);
  if (window && being_created == this) ClaimWindow(window);
  return window != nullptr;
}

bool CWnd::Create(const char* class_name, const char* title, DWORD style, const CRect& rect, HWND parent, UINT id,
                  void* parameter) {
  return CreateEx(0, class_name, title, style | WS_CHILD, rect, parent, id, parameter);
}

bool CWnd::DestroyWindow() { return hwnd_ && ::DestroyWindow(hwnd_); }

CWnd* CWnd::ClaimWindow(HWND window) {
  if (!bindings.contains(window) && being_created) {
    CWnd* object = std::exchange(being_created, nullptr);
    object->created_here_ = true;
    if (ProcedureOf(window) == Procedure) {
      object->Attach(window);
    } else {
      object->SubclassWindow(window);
    }
  }
  return FromHandle(window);
}

void CWnd::Attach(HWND window) {
  bindings[window] = {this, super_procedure_};
  hwnd_ = window;
}

bool CWnd::SubclassWindow(HWND window) {
  if (hwnd_ || !IsWindow(window) || FromHandle(window)) return false;
  const auto left_behind = bindings.find(window);
  super_procedure_ =
      left_behind != bindings.end() ? left_behind->second.super_procedure : SetProcedure(window, Procedure);
  if (!super_procedure_) return false;
  Attach(window);
  return true;
}

void CWnd::UnsubclassWindow() {
  const HWND window = std::exchange(hwnd_, nullptr);
  const WNDPROC super_procedure = std::exchange(super_procedure_, nullptr);
  if (!window) return;
  if (super_procedure && (created_here_ || ProcedureOf(window) == Procedure)) {
    bindings.erase(window);
    SetProcedure(window, super_procedure);
  } else {
    bindings[window].object = nullptr;
  }
}

LRESULT CALLBACK CWnd::Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (!bindings.contains(window)) {
    // A window of one of our classes, at its first message.
    const auto claim = [window] {
      being_created->created_here_ = true;
      std::exchange(being_created, nullptr)->Attach(window);
      return true;
    };
    if (!being_created || !GuardedCall(claim, false)) return ::DefWindowProc(window, message, wparam, lparam);
  }
  const Binding binding = bindings[window];
  if (!binding.object) {
    if (message == WM_NCDESTROY) bindings.erase(window);
    return CallSuper(binding.super_procedure, window, message, wparam, lparam);
  }
  const DWORD position = IsInput(message) ? GetMessagePos() : 0;
  const MSG received{window, message, wparam, lparam, 0, CPoint::FromParam(position)};
  return GuardedCall(
      [&] {
        // An update region that a failed paint left behind would fail again for ever.
        ScopeExit validate([&] { ValidateRect(window, nullptr); });
        if (message != WM_PAINT) validate.Dismiss();
        const LRESULT result = Deliver(*binding.object, received);
        validate.Dismiss();
        return result;
      },
      message == WM_CREATE ? -1 : 0);
}

LRESULT CWnd::Deliver(CWnd& target, MSG message) {
  const ScopedValue current(current_message, message);
  if (IsInput(message.message) && (OfferForTranslation(message) || FromHandle(message.hwnd) != &target)) return 0;

  const LRESULT result = target.WindowProc(message.message, message.wParam, message.lParam);
  if (message.message == WM_NCDESTROY) {
    CWnd* survivor = FromHandle(message.hwnd);
    bindings.erase(message.hwnd);
    if (survivor) {
      survivor->hwnd_ = nullptr;
      survivor->super_procedure_ = nullptr;
      survivor->PostNcDestroy();
    }
  }
  return result;
}

// The host's message loop knows nothing of us, so what a loop would do before dispatching is done on arrival.
bool CWnd::OfferForTranslation(MSG& message) {
  for (HWND window = message.hwnd; window; window = GetParentWindow(window)) {
    CWnd* object = FromHandle(window);
    if (object && object->PreTranslateMessage(message)) return true;
  }
  return false;
}

LRESULT CWnd::Default() {
  // A handler may be called from another window's message, and it may have destroyed its own window or object.
  if (FromHandle(current_message.hwnd) != this) return 0;
  return DefWindowProc(current_message.message, current_message.wParam, current_message.lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
  return CallSuper(super_procedure_, hwnd_, message, wparam, lparam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
  if (const MapEntry* entry = GetMessageMap().Find(MapEntry::Kind::Message, message)) {
    return entry->call(*this, {.wparam = wparam, .lparam = lparam});
  }
  const UINT low = LOWORD(wparam);
  const CPoint point = CPoint::FromParam(lparam);
  const auto wparam_window = reinterpret_cast<HWND>(wparam);
  const auto lparam_window = reinterpret_cast<HWND>(lparam);
  const Watched<CWnd> self(this);
  LRESULT result = 0;

  // clang-format off
  switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
      if (ReflectToChild(message, wparam, lparam, result) || !self) return result;
      if (message == WM_COMMAND && OnCommand(wparam, lparam)) return TRUE;
      return self && hwnd_ ? DefWindowProc(message, wparam, lparam) : 0;
    case WM_ERASEBKGND: {
      CDC dc(reinterpret_cast<HDC>(wparam));
      return OnEraseBkgnd(dc);
    }
    case WM_CREATE:          return OnCreate(*reinterpret_cast<CREATESTRUCT*>(lparam));
    case WM_MOUSEACTIVATE:   return OnMouseActivate(wparam_window, LOWORD(lparam), HIWORD(lparam));
    case WM_GETDLGCODE:      return OnGetDlgCode();
    case WM_SETCURSOR:       return OnSetCursor(wparam_window, LOWORD(lparam), HIWORD(lparam));
    case WM_DESTROY:         OnDestroy(); break;
    case WM_NCDESTROY:       OnNcDestroy(); break;
    case WM_CLOSE:           OnClose(); break;
    case WM_PAINT:           OnPaint(); break;
    case WM_SIZE:            OnSize(low, LOWORD(lparam), HIWORD(lparam)); break;
    case WM_ACTIVATE:        OnActivate(low, lparam_window, HIWORD(wparam) != 0); break;
    case WM_SETFOCUS:        OnSetFocus(wparam_window); break;
    case WM_KILLFOCUS:       OnKillFocus(wparam_window); break;
    case WM_KEYDOWN:         OnKeyDown(low, LOWORD(lparam), HIWORD(lparam)); break;
    case WM_KEYUP:           OnKeyUp(low, LOWORD(lparam), HIWORD(lparam)); break;
    case WM_CHAR:            OnChar(low, LOWORD(lparam), HIWORD(lparam)); break;
    case WM_LBUTTONDOWN:     OnLButtonDown(low, point); break;
    case WM_LBUTTONUP:       OnLButtonUp(low, point); break;
    case WM_LBUTTONDBLCLK:   OnLButtonDblClk(low, point); break;
    case WM_RBUTTONDOWN:     OnRButtonDown(low, point); break;
    case WM_RBUTTONUP:       OnRButtonUp(low, point); break;
    case WM_MOUSEMOVE:       OnMouseMove(low, point); break;
    case WM_CAPTURECHANGED:  OnCaptureChanged(lparam_window); break;
    case WM_TIMER:           OnTimer(wparam); break;
    case WM_HSCROLL:         OnHScroll(low, static_cast<short>(HIWORD(wparam)), lparam_window); break;
    case WM_VSCROLL:         OnVScroll(low, static_cast<short>(HIWORD(wparam)), lparam_window); break;
    case WM_INITMENUPOPUP:   OnInitMenuPopup(reinterpret_cast<HMENU>(wparam), LOWORD(lparam), HIWORD(lparam)); break;
    case WM_IDLEUPDATECMDUI: OnIdleUpdateCmdUI(); break;
    default:                 return DefWindowProc(message, wparam, lparam);
  }
  // clang-format on
  return 0;
}

bool CWnd::ReflectToChild(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  if (!lparam) return false;
  HWND sender = reinterpret_cast<HWND>(lparam);
  if (message == WM_NOTIFY) sender = reinterpret_cast<NMHDR*>(lparam)->hwndFrom;
  if (message == WM_DRAWITEM) sender = reinterpret_cast<DRAWITEMSTRUCT*>(lparam)->hwndItem;
  CWnd* child = FromHandle(sender);
  return child && child != this && child->OnChildNotify(message, wparam, lparam, result);
}

bool CWnd::OnCommand(WPARAM wparam, LPARAM lparam) {
  const UINT id = LOWORD(wparam);
  if (id == 0) return false;
  if (lparam) return OnCmdMsg({.id = id, .code = HIWORD(wparam)});

  return !IsCommandEnabled(id) || OnCmdMsg({id});
}
