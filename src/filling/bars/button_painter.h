#pragma once

#include <span>
#include <string>

#include "filling/bars/tool_button.h"
#include "framework/gdi/device_context.h"

// The system's colours for buttons.
struct TOOLBARCOLORS {
  static TOOLBARCOLORS Current();

  bool operator==(const TOOLBARCOLORS&) const = default;

  COLORREF face;
  COLORREF shadow;
  COLORREF highlight;
  COLORREF text;
  COLORREF frame;
};

// Draws the items of one toolbar. It keeps their pictures side by side in one bitmap, in the system's colours.
class ButtonPainter {
 public:
  struct Look {
    CSize button;
    CSize image;
    bool flat;    // A button shows its edges only under the mouse or when it is down.
    bool labels;  // Under the pictures, where there is room.
  };

  ButtonPainter();

  // Loads that variant of every item's picture, in the system's present colours.
  void LoadImages(std::span<const TOOLBUTTON> items, UINT ButtonImages::*variant, const Look& look);

  // Since the pictures were loaded. Only top-level windows are told of a change, and ours is the browser's.
  bool HaveSystemColoursChanged() const;

  CSize MeasureLabel(const std::string& label) const;

  // `index` is the button's place among the items whose pictures were loaded.
  void DrawButton(CDC& dc, const TOOLBUTTON& button, int index, const Look& look) const;
  void DrawDivider(CDC& dc, const CRect& item, CSize bar, bool horizontal) const;

 private:
  void DrawButtonFrame(CDC& dc, const CRect& area, bool flat, bool hot, bool down) const;
  void DrawImage(CDC& dc, const CRect& cell, const CRect& face, CPoint offset, bool disabled) const;
  void CreateMask(const CRect& cell, CPoint offset, CSize size, bool with_shadow) const;
  void PaintThroughMask(CDC& dc, HBRUSH brush, const CRect& area, DWORD operation) const;
  void DrawLabel(CDC& dc, const TOOLBUTTON& button, const CRect& area) const;

  TOOLBARCOLORS colours_{};  // Those of the loaded pictures.
  CFont label_font_;
  CBrush dither_;
  CBitmap strip_;
  CBitmap mask_;
  UniqueDC strip_dc_;  // After the bitmaps, so that the contexts let go of them first.
  UniqueDC mask_dc_;
};
