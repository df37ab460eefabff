/*
 * Paints a form object's drop shadow and stores it in records. The shadow is the object's outline
 * moved by the two offsets, less the part the object itself covers, so an unfilled object shows no
 * shadow inside. Straight outlines need only strips of plain fill, while round corners and
 * ellipses cut the object out with GDI regions. A table with a notched corner falls back on the
 * plain rectangle whenever the notch makes no difference.
 */
#include "model/attributes/shadow.h"

#include <initializer_list>

#include "model/attributes/attribute_tables.h"
#include "model/drawing/draw_context.h"
#include "model/drawing/far_geometry.h"
#include "model/drawing/solid_brush.h"
#include "model/records/record_archive.h"

namespace {

constexpr RecordTag kShadowRecord = 0x81;

// Empty strips are skipped, so callers may pass the zero-width strip that results from an offset
// of 0 without testing for it.
void FillStrips(HDC dc, COLORREF colour, std::initializer_list<CRect> strips) {
  const SolidBrush brush(colour);
  for (const CRect& strip : strips) {
    if (!strip.IsRectEmpty()) FillRect(dc, &strip, brush);
  }
}

// In pixels, so that the shadow meets the object's own round corners without a seam.
void FillRoundShadow(DRAWCONTEXT& context, const SHADOW& shadow, const CRect& rect, int rounding) {
  const CSize radius = context.SnapToDevice(CSize(rounding, rounding));
  const auto outline_of = [&](const CRect& page_rect) {
    const CRect area = context.PageToDevice(page_rect);
    // GDI takes the full width and height of the corner ellipse, hence twice the radius. The extra
    // pixel makes up for the right and bottom edges that a region leaves out.
    return CRgn(CreateRoundRectRgn(area.left, area.top, area.right + 1, area.bottom + 1, 2 * radius.cx, 2 * radius.cy));
  };
  const CRect bounded = context.PageToLogical(rect) + context.scroll_origin;
  const CRgn region = outline_of(bounded + (CPoint() + shadow.GetOffset()));
  // Leaves only what sticks out beyond the object. An empty result is not an error, and filling it
  // paints nothing.
  if (CombineRgn(region, region, outline_of(bounded), RGN_DIFF) == ERROR) return;

  // FillRgn reads region coordinates as logical units, but this region was built in pixels, so the
  // mapping changes just for the fill.
  const SAVEDMAPPING device_units(context);
  FillRgn(context.GetDC(), region, SolidBrush(shadow.GetColour()));
}

}  // namespace

void SHADOW::Write(RECORDARCHIVE& records, uint8_t section_tag) const {
  // When the compact form takes the shadow, no group is written at all.
  if (StoreCompactly(*this)) return;
  records.WriteGroup(section_tag, [&] {
    records.WriteRecord(kShadowRecord, [&] {
      records.Write<COLORREF>(colour_);
      records.Write<int16_t>(y_offset_);
      records.Write<int16_t>(x_offset_);
    });
  });
}

void SHADOW::Read(RECORDARCHIVE& records) {
  records.ReadGroup([&](RecordTag tag) {
    // False hands an unknown tag back to ReadGroup. If the record is absent, the fields keep the
    // values they had.
    if (tag != kShadowRecord) return false;
    records.ReadLength();
    colour_ = records.Read<COLORREF>();
    y_offset_ = records.Read<int16_t>();  // Stored before x.
    x_offset_ = records.Read<int16_t>();
    return true;
  });
}

// During rule printing the shadow is painted only when forced. DrawEllipse does not ask here, so
// it paints then too.
bool SHADOW::NeedsDrawing(const DRAWCONTEXT& context, Force force) const {
  return HasShadow() && (force == Force::Yes || !context.rule_printing);
}

void SHADOW::DrawRect(DRAWCONTEXT& context, const CRect& rect, int rounding, Force force) const {
  if (!NeedsDrawing(context, force)) return;
  if (rounding != 0) return FillRoundShadow(context, *this, rect, rounding);

  const CRect object = context.PageToLogical(rect);
  const CRect moved = object + CPoint(x_offset_, y_offset_);
  // An object at (0, 0, 100, 50) with offsets 5 and 3 moves to (5, 3, 105, 53). That gives the
  // side strip (100, 3, 105, 53) and the end strip (5, 50, 105, 53). They overlap in the corner,
  // which does no harm in a single plain colour.
  const CRect side = x_offset_ > 0 ? CRect(object.right, moved.top, moved.right, moved.bottom)
                                   : CRect(moved.left, moved.top, object.left, moved.bottom);
  const CRect end = y_offset_ > 0 ? CRect(moved.left, object.bottom, moved.right, moved.bottom)
                                  : CRect(moved.left, moved.top, moved.right, object.top);
  FillStrips(context.GetDC(), colour_, {side, end});
}

void SHADOW::DrawEllipse(DRAWCONTEXT& context, const CRect& rect) const {
  if (!HasShadow()) return;
  const CRect held = context.PageToFarLogical(rect) + context.scroll_origin;  // Leaves room for the offset.
  const CRect moved_rect = held + CPoint(x_offset_, y_offset_);
  // Both ellipses must fit, since the offset alone can push the moved one out of GDI's range.
  if (!FitsGdi(context.PageToFarLogical(held | moved_rect))) {
    // Both ellipses as far as they show, in pixels.
    const CRect shown = context.GetDeviceClipBox().Inflated(kCutMargin, kCutMargin);
    // An elliptic region comes out one pixel smaller than the ellipse drawn in the same rectangle.
    const CRect moved = context.SnapToFarDevice(moved_rect);
    const CRgn region = CreateEllipseRegion({moved.left, moved.top, moved.right + 1, moved.bottom + 1}, shown);
    const CRgn object = CreateEllipseRegion(context.SnapToFarDevice(held), shown);
    const SAVEDMAPPING device_units(context);  // A region is filled in logical units.
    if (CombineRgn(region, region, object, RGN_DIFF) != ERROR) FillRgn(context.GetDC(), region, SolidBrush(colour_));
    return;
  }
  const CRect object = context.PageToDevice(rect);
  // Shuts the object's own ellipse out of the clip region, so the whole moved ellipse can be drawn
  // below and only the part outside the object shows.
  const ClipScope outside(context, CRgn(CreateEllipticRgnIndirect(&object)), RGN_DIFF);

  const HDC dc = context.GetDC();
  const SolidBrush brush(colour_);
  const SelectScope brush_selection(dc, brush);
  // Without this the current pen would draw an outline around the shadow.
  const SelectScope no_pen(dc, GetStockObject(NULL_PEN));
  const CRect moved = context.PageToLogical(rect) + CPoint(x_offset_, y_offset_);
  Ellipse(dc, moved.left, moved.top, moved.right, moved.bottom);
}

void SHADOW::DrawTableRect(DRAWCONTEXT& context, const CRect& rect, CPoint body_corner, Force force) const {
  if (!NeedsDrawing(context, force)) return;
  const int dx = x_offset_;
  const int dy = y_offset_;
  // A shadow to the lower right never reaches the missing corner, and a body corner at the top
  // left means that nothing is missing. Past this line at least one offset is 0 or negative.
  if ((dx > 0 && dy > 0) || body_corner == rect.TopLeft()) return DrawRect(context, rect, 0, force);

  const HDC dc = context.GetDC();
  const RECT outer = context.PageToLogical(rect);
  const POINT body = context.PageToLogical(body_corner);
  const auto [left, top, right, bottom] = outer;
  const auto [x, y] = body;
  if (dx > 0) {
    FillStrips(dc, colour_, {{right, top + dy, right + dx, bottom + dy}});
  } else {
    // The left edge has a step, so it takes one strip beside the column header and one beside the
    // body. With the table at (0, 0, 100, 80), the body corner at (20, 10) and offsets -5 and -3,
    // they are (15, -3, 20, 10) and (-5, 7, 0, 77).
    FillStrips(dc, colour_, {{x + dx, top + dy, x, y}, {left + dx, y + dy, left, bottom + dy}});
  }
  if (dy > 0) {
    FillStrips(dc, colour_, {{left + dx, bottom, right + dx, bottom + dy}});
  } else {
    // The top edge steps likewise. The same numbers give (15, -3, 95, 0) above the column header
    // and (-5, 7, 20, 10) above the row header.
    FillStrips(dc, colour_, {{x + dx, top + dy, right + dx, top}, {left + dx, y + dy, x, y}});
  }
}
