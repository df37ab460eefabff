#include "framework/windows/later_functions.h"

#include "framework/gdi/gdi_objects.h"

namespace {

bool pretend_missing = false;

// The function of that name in a system library that the library links to anyway, or null where it has none.
template <class Function>
Function* Find(const char* library, const char* name) {
  return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandle(library), name)));
}

template <class Function>
Function* Usable(Function* found) {
  return pretend_missing ? nullptr : found;
}

decltype(GetAncestor)* FindGetAncestor() {
  static const auto found = Find<decltype(GetAncestor)>("user32.dll", "GetAncestor");
  return Usable(found);
}

bool IsChildWindow(HWND window) { return GetWindowLong(window, GWL_STYLE) & WS_CHILD; }

}  // namespace

HWND GetParentWindow(HWND window) {
  if (const auto get_ancestor = FindGetAncestor()) return get_ancestor(window, GA_PARENT);

  // GetParent answers the owner of a top-level window.
  if (!IsWindow(window) || window == GetDesktopWindow()) return nullptr;
  return IsChildWindow(window) ? GetParent(window) : GetDesktopWindow();
}

HWND GetRootWindow(HWND window) {
  if (const auto get_ancestor = FindGetAncestor()) return get_ancestor(window, GA_ROOT);

  if (!IsWindow(window) || window == GetDesktopWindow()) return nullptr;
  for (HWND parent; IsChildWindow(window) && (parent = GetParent(window)) && parent != GetDesktopWindow();) {
    window = parent;
  }
  return window;
}

bool LiesOnAMonitor(CPoint point) {
  static const auto monitor_from_point = Find<decltype(MonitorFromPoint)>("user32.dll", "MonitorFromPoint");
  if (const auto function = Usable(monitor_from_point)) return function(point, MONITOR_DEFAULTTONULL);

  // A system without the function has one monitor, the screen.
  return CRect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)).PtInRect(point);
}

void BlendPicture(HDC target, CPoint at, CSize size, HDC source, BYTE opacity) {
  static const auto alpha_blend = Find<decltype(GdiAlphaBlend)>("gdi32.dll", "GdiAlphaBlend");
  if (const auto function = Usable(alpha_blend)) {
    function(target, at.x, at.y, size.cx, size.cy, source, 0, 0, size.cx, size.cy, {AC_SRC_OVER, 0, opacity, 0});
    return;
  }
  if (opacity == 255) {
    BitBlt(target, at.x, at.y, size.cx, size.cy, source, 0, 0, SRCCOPY);
    return;
  }

  // Every other pixel of the picture, where the pattern is white; what is there shows through the black. A blend is
  // faint and smooth, this is half and grainy, and both read as a button that cannot be pushed.
  constexpr DWORD kSourceWherePatternIsSet = 0x00CA0749;
  static constexpr WORD kCheckerboard[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
  const CBitmap pattern(CreateBitmap(8, 8, 1, 1, kCheckerboard));
  const CBrush brush(CreatePatternBrush(pattern));
  const TextColorScope clear_bits(target, RGB(0, 0, 0));
  const BkColorScope set_bits(target, RGB(255, 255, 255));
  POINT origin;
  SetBrushOrgEx(target, at.x, at.y, &origin);
  const SelectScope selected(target, brush);
  BitBlt(target, at.x, at.y, size.cx, size.cy, source, 0, 0, kSourceWherePatternIsSet);
  SetBrushOrgEx(target, origin.x, origin.y, nullptr);
}

LaterFunctionsMissing::LaterFunctionsMissing() { pretend_missing = true; }

LaterFunctionsMissing::~LaterFunctionsMissing() { pretend_missing = false; }
