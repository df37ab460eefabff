#pragma once

#include <windows.h>

#include <string>

#include "framework/gdi/gdi_objects.h"
#include "framework/windows/window.h"

// The popup that shows a field's help text beside the field until Esc, Enter, F1 or a click elsewhere. It owns itself,
// and closes at the latest with the window that it was opened from.
class CFieldHelpPopup : public CWnd {
 public:
  // `field` is in screen coordinates and `owner` may be null. Answers the popup, which is best kept in a `Watched`, or
  // null when the text is empty or no window can be made.
  static CFieldHelpPopup* Show(HWND owner, std::string text, const CRect& field);

  void Close();

  // Where a popup of that size goes: centred below the field, or above it when the screen ends too soon, and never
  // off the screen's top or sides.
  static CRect Place(CSize size, const CRect& field, CSize screen);

  bool PreTranslateMessage(MSG& message) override;

 protected:
  void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
  void OnLButtonDown(UINT keys, CPoint point) override;
  void OnRButtonDown(UINT keys, CPoint point) override;
  void OnCaptureChanged(HWND next) override;
  void OnPaint() override;
  bool OnEraseBkgnd(CDC&) override { return true; }
  void PostNcDestroy() override;

 private:
  // An invisible child of the owner, whose destruction takes the popup along.
  class Tether : public CWnd {
   public:
    explicit Tether(CFieldHelpPopup& popup) : popup_(popup) {}

   private:
    void PostNcDestroy() override { popup_.DestroyWindow(); }

    CFieldHelpPopup& popup_;
  };

  CFieldHelpPopup(HWND owner, std::string text);

  CSize Measure() const;
  bool IsOutsideBody(CPoint point) const;

  std::string text_;
  CFont font_;
  CBrush body_brush_;
  CPen pen_;
  CBitmap shadow_pattern_;
  CBrush shadow_brush_;
  Tether tether_{*this};
  bool owns_itself_ = false;  // From the moment its window exists.
};
