#pragma once

#include <string>
#include <utility>

#include "framework/windows/window.h"

// A push button that shows an icon and perhaps a caption, and that its owner can hold in the pushed look. Its window
// has the style BS_OWNERDRAW. Set it up before it is shown, or invalidate it afterwards.
class CIconButton : public CWnd {
 public:
  // Creates the button window, adding the owner-draw style.
  bool Create(DWORD style, const CRect& rect, HWND parent, UINT id);

  UINT icon_id() const { return icon_id_; }
  void SetIcons(UINT icon_id, UINT disabled_icon_id = 0);
  void SetCaption(std::string caption, COLORREF colour = RGB(0, 0, 0));
  void SetLatched(bool latched) { latched_ = latched; }

  // Centres the icon: both ways, or only vertically beside a caption.
  void SetCentred(bool centred) { centred_ = centred; }

  virtual void DrawItem(const DRAWITEMSTRUCT& item);

 protected:
  bool OnChildNotify(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) override;

 private:
  void DrawButtonIcon(HDC dc, const CRect& face, bool sunken, bool disabled) const;
  void DrawCaption(HDC dc, CRect area, bool sunken, bool disabled) const;

  UINT icon_id_ = 0;
  UINT disabled_icon_id_ = 0;
  bool latched_ = false;
  bool centred_ = false;
  std::string caption_;
  COLORREF caption_colour_ = RGB(0, 0, 0);
};
