#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>

#include "framework/base/geometry.h"
#include "model/attributes/figure.h"
#include "model/rules/rule_class.h"

class DRAWCONTEXT;
class FRAMEPIECE;
class RECORDARCHIVE;

// The drop shadow of a form object, drawn outside its outline. There is none while both offsets are 0. Rectangles are
// the object's line rectangle in page twips.
class SHADOW {
 public:
  SHADOW() = default;
  SHADOW(COLORREF colour, int16_t x_offset, int16_t y_offset)
      : colour_(colour), x_offset_(x_offset), y_offset_(y_offset) {}
  bool operator==(const SHADOW&) const = default;
  void CopyFrom(const SHADOW& source) { *this = source; }

  COLORREF GetColour() const { return colour_; }
  // Twips to the right and downward.
  CSize GetOffset() const { return CSize(x_offset_, y_offset_); }
  bool HasShadow() const { return x_offset_ != 0 || y_offset_ != 0; }

  void Write(RECORDARCHIVE& records, uint8_t section_tag) const;
  void Read(RECORDARCHIVE& records);

  void DrawRect(DRAWCONTEXT& context, const CRect& rect, int rounding = 0, Force force = Force::No) const;
  void DrawEllipse(DRAWCONTEXT& context, const CRect& rect) const;
  // A table with both headers lacks its top left corner, up to `body_corner`; the shadow steps around that.
  void DrawTableRect(DRAWCONTEXT& context, const CRect& rect, CPoint body_corner, Force force = Force::No) const;

  RuleClass GetRuleClass() const;
  uint16_t GetRulePercent() const;
  // The printer rules that make up the shadow. Null when there is none.
  std::unique_ptr<FRAMEPIECE> AddPieces(const CRect& rect, int rounding) const;
  std::unique_ptr<FRAMEPIECE> AddTablePieces(const CRect& rect, CPoint body_corner) const;

 private:
  bool NeedsDrawing(const DRAWCONTEXT& context, Force force) const;

  COLORREF colour_ = RGB(0, 0, 0);
  int16_t x_offset_ = 0;
  int16_t y_offset_ = 0;
};
