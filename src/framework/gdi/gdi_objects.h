#pragma once

#include <windows.h>

#include "framework/base/handle.h"

using CBitmap = UniqueHandle<HBITMAP, ::DeleteObject>;
using CBrush = UniqueHandle<HBRUSH, ::DeleteObject>;
using CFont = UniqueHandle<HFONT, ::DeleteObject>;
using CPalette = UniqueHandle<HPALETTE, ::DeleteObject>;
using CPen = UniqueHandle<HPEN, ::DeleteObject>;
using CRgn = UniqueHandle<HRGN, ::DeleteObject>;
using UniqueDC = UniqueHandle<HDC, ::DeleteDC>;  // One that was created: a memory or printer context.

// Selects a pen, brush, font or bitmap until the end of the scope. Declare it after the object that it selects.
class SelectScope {
 public:
  SelectScope(HDC dc, HGDIOBJ object) : dc_(dc), previous_(object ? SelectObject(dc, object) : nullptr) {}
  ~SelectScope() {
    if (previous_) SelectObject(dc_, previous_);
  }
  SelectScope(const SelectScope&) = delete;
  SelectScope& operator=(const SelectScope&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// Changes one setting of a device context until the end of the scope.
template <class Value, auto Set>
class SettingScope {
 public:
  SettingScope(HDC dc, Value value) : dc_(dc), previous_(Set(dc, value)) {}
  ~SettingScope() { Set(dc_, previous_); }
  SettingScope(const SettingScope&) = delete;
  SettingScope& operator=(const SettingScope&) = delete;

 private:
  HDC dc_;
  Value previous_;
};

using TextColorScope = SettingScope<COLORREF, ::SetTextColor>;
using BkColorScope = SettingScope<COLORREF, ::SetBkColor>;
using BkModeScope = SettingScope<int, ::SetBkMode>;
using TextAlignScope = SettingScope<UINT, ::SetTextAlign>;

// Puts the whole state of a device context back at the end of the scope.
class SaveDCScope {
 public:
  explicit SaveDCScope(HDC dc) : dc_(dc), level_(SaveDC(dc)) {}
  ~SaveDCScope() {
    // A metafile is played on a context that may have saved states of its own, so it must count backwards.
    if (level_) RestoreDC(dc_, GetObjectType(dc_) == OBJ_METADC ? -1 : level_);
  }
  SaveDCScope(const SaveDCScope&) = delete;
  SaveDCScope& operator=(const SaveDCScope&) = delete;

 private:
  HDC dc_;
  int level_;
};
