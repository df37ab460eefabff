#pragma once

#include "framework/gdi/gdi_objects.h"
#include "framework/windows/window.h"

// An owner-drawn push button that shows a bitmap of the module, in the system's button colours.
class CBitmapButton : public CWnd {
 public:
  void SetBitmap(UINT bitmap_id);

 protected:
  bool OnChildNotify(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) override;

 private:
  void DrawItem(const DRAWITEMSTRUCT& item) const;

  CBitmap bitmap_;
};
