#pragma once

#include <windows.h>

#include <optional>

#include "framework/base/geometry.h"
#include "framework/gdi/gdi_objects.h"

// A bitmap with the palette that shows it best on a screen of 256 colours.
class CDib {
 public:
  bool LoadFromResource(HINSTANCE module, UINT id);
  // Takes ownership of `bitmap`.
  bool Attach(HBITMAP bitmap);
  void DeleteObject();

  // Pixels; 0 by 0 without a bitmap.
  CSize GetSize() const { return size_; }

  // Without a source the whole bitmap is drawn; without a destination it goes where the source is.
  bool Draw(HDC dc, const std::optional<CRect>& destination = {}, const std::optional<CRect>& source = {}) const;
  bool DrawWithPalette(HDC dc, const std::optional<CRect>& destination = {},
                       const std::optional<CRect>& source = {}) const;

 private:
  CBitmap bitmap_;
  CPalette palette_;
  CSize size_;
};
