// Where the box and the label of a check box lie, and how they are drawn.

#include <algorithm>

#include "fielddata/text/formatted_text.h"
#include "fielddata/types/check_type.h"
#include "model/drawing/draw_context.h"
#include "model/drawing/solid_brush.h"
#include "model/objects/field/field.h"

namespace {

constexpr int kBoxMargin = 72;  // Twips, to the field's edge and to the label.
constexpr int kBoxPercentOfLine = 80;
// A stroke at 45 degrees spans its width times 1.414, so 14 twips come to about 20, which is one
// point.
constexpr int kMarkPenWidth = 14;   // Twips; a diagonal of this width covers one point.
constexpr int kBoldTickWidth = 16;  // Pixels.
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kLabelEditingColour = RGB(192, 192, 192);

bool IsCell(const FFIELD& field) { return field.GetType() == ObjectType::Cell; }

// Moves the box by the distance between the two centres and keeps its size.
CRect CentredIn(const CRect& box, const CRect& bounds) { return box + (bounds.CenterPoint() - box.CenterPoint()); }

// In a cell, a round box gets a default border, and a square one gets nothing from here. Elsewhere
// the field's own border, shade and shadow apply, each with a default where the field has none.
void DrawBox(DRAWCONTEXT& context, const FFIELD& field, const CRect& box, bool round) {
  if (IsCell(field)) {
    if (round) BORDER().Draw(context, box, Figure::Ellipse);
    return;
  }
  const BORDER frame = field.GetBorder().value_or(BORDER());
  const BASICSHADE fill = field.GetShade().value_or(BASICSHADE());
  const SHADOW shadow = field.GetShadow().value_or(SHADOW());
  const CRect outline = frame.GetLineRect(context, box);
  if (round) {
    // Shadow, fill and border go in this order, because each covers part of the one before.
    shadow.DrawEllipse(context, outline);
    // An elliptic region comes out one pixel smaller than its rectangle.
    const CRect outer = frame.GetOuterDeviceRect(context, box);
    fill.FillEllipse(context, {outer.left, outer.top, outer.right + 1, outer.bottom + 1});
    frame.Draw(context, box, Figure::Ellipse);
  } else {
    shadow.DrawRect(context, outline, frame.GetRounding());
    frame.DrawRect(context, &fill, box, outline);
  }
}

// The marks are drawn in pixels.

void DrawStroke(HDC dc, CPoint from, CPoint to) {
  MoveToEx(dc, from.x, from.y, nullptr);
  LineTo(dc, to.x, to.y);
}

// The second stroke mirrors the first. In a rectangle from 0 to 10 they run from (0, 0) to (10,
// 10) and from (0, 9) to (10, -1); without the two subtractions the second would lie a pixel too
// low.
void DrawCross(HDC dc, const CRect& rect) {
  DrawStroke(dc, rect.TopLeft(), rect.BottomRight());
  DrawStroke(dc, {rect.left, rect.bottom - 1}, {rect.right, rect.top - 1});
}

// Both arms rise at 45 degrees from a corner a quarter in from the left and a quarter up from the
// bottom. In a square from 0 to 16 the corner is (4, 12), the right end (16, 0) and the left end
// (0, 8).
void DrawTick(HDC dc, const CRect& rect) {
  const CPoint corner(rect.left + MulDiv(rect.Width(), 1, 4), rect.bottom - MulDiv(rect.Height(), 1, 4));
  const CPoint right_end(rect.right, corner.y - (rect.right - corner.x));
  const CPoint left_end(rect.left, corner.y - (corner.x - rect.left));
  DrawStroke(dc, corner, right_end);
  DrawStroke(dc, corner, left_end);
  if (rect.Width() < kBoldTickWidth) return;
  constexpr CPoint kOneDown(0, 1);
  // From 16 pixels on, a second pass one pixel lower thickens the tick. The left arm keeps its
  // end, so it tapers.
  DrawStroke(dc, corner + kOneDown, right_end + kOneDown);
  DrawStroke(dc, corner + kOneDown, left_end);
}

void DrawDot(HDC dc, const CRect& rect, COLORREF colour) {
  const CRect dot = rect.Inflated(-rect.Width() / 4, -rect.Height() / 4);
  const SolidBrush solid(colour);
  // Declared after the brush it selects, so that it is destroyed first and GDI gets the old brush
  // back before this one is deleted.
  const SelectScope brush(dc, solid);
  const SelectScope pen(dc, GetStockObject(NULL_PEN));
  // The height is taken from the width, which keeps the dot a circle where the rectangle is not
  // quite square.
  Ellipse(dc, dot.left, dot.top, dot.right, dot.top + dot.Width());
}

void DrawMark(DRAWCONTEXT& context, const FFIELD& field, const CRect& box, CheckStyle style) {
  const std::optional<BORDER> frame = field.GetBorder();
  // The width goes from twips to pixels by the mapping's vertical scale. With 96 pixels to 1440
  // twips, 14 twips round to 1 pixel; with 192 they give 2. At small scales the result would be 0,
  // hence the lower limit.
  const int pen_width = std::max(MulDiv(kMarkPenWidth, context.GetViewportExt().cy, context.GetWindowExt().cy), 1);
  CRect rect = context.SnapToDevice(frame ? frame->GetInnerRect(context, box) : box);
  // The arms of a tick end on the edges of the rectangle, so it is first drawn in by the width of
  // the pen.
  if (style == CheckStyle::Tick) rect.InflateRect(-pen_width, -pen_width);
  if (rect.Width() < 2 || rect.Height() < 2) return;

  // The pen width and the rectangle are worked out before this line, because from here on the
  // drawing is in pixels.
  const SAVEDMAPPING device_units(context);
  const HDC dc = context.GetDC();
  // A dot takes the colour of the frame, while cross and tick are black. It is filled without a
  // pen, so it leaves before one is made.
  if (style == CheckStyle::Dot) return DrawDot(dc, rect, frame ? frame->GetColour() : kBlack);

  const LOGBRUSH ink = {.lbStyle = BS_SOLID, .lbColor = kBlack, .lbHatch = 0};
  const CPen round(
      ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND, pen_width, &ink, 0, nullptr));
  const SelectScope pen(dc, round);
  if (style == CheckStyle::Cross) DrawCross(dc, rect);
  if (style == CheckStyle::Tick) DrawTick(dc, rect);
}

// Shows which check box has the keys.
void DrawOutline(DRAWCONTEXT& context, FFIELD& field) {
  if (context.IsPrinting() || field.GetSelected() || field.IsTrackerShown()) return;
  if (IsCell(field)) {
    // The state is changed just for the call of DrawTracker. Selected fields have already returned
    // above, so none loses its selection here.
    field.SetState(SelectionState::Selected);
    field.DrawTracker(context);
    field.SetState(SelectionState::Unselected);
    return;
  }
  const HDC dc = context.GetDC();
  const CRect outline = context.PageToLogical(field.GetLineRect(context));
  // A pen of width 0 is one pixel wide under any mapping, and GDI draws the dotted style just at
  // that width.
  const CPen dotted(CreatePen(PS_DOT, 0, kBlack));
  const SelectScope pen(dc, dotted);
  const SelectScope brush(dc, GetStockObject(HOLLOW_BRUSH));
  Rectangle(dc, outline.left, outline.top, outline.right, outline.bottom);
}

}  // namespace

// The box stands on the baseline of the label's first line.
CRect CHECK_DATATYPE::GetBoxRect(const DRAWCONTEXT& context, const FFIELD& field) const {
  const CRect bounds = field.GetBounds();
  const TEXTMETRICA font = field.GetFontMetrics(context);
  // A field lower than a line of its font gives the box its full height. Otherwise the side is 80
  // percent of the line: 192 twips for a font height of 240.
  const int side = bounds.Height() < font.tmHeight ? bounds.Height() : MulDiv(font.tmHeight, kBoxPercentOfLine, 100);
  // With an ascent of 200 and a side of 192, the box starts 8 twips down and ends on the baseline.
  // The limit of 0 keeps it from starting above the field.
  const int top = bounds.top + std::max(std::min<int>(font.tmAscent, bounds.Height()) - side, 0);
  const int left = IsBoxOnRight() ? bounds.right - kBoxMargin - side : bounds.left + kBoxMargin;

  const CRect pixels = context.SnapToDevice(CRect(CPoint(left, top), CSize(side, side)));
  // Rounding to pixels can make the sides differ, so the smaller one serves for both: 13 by 14
  // becomes 13 by 13.
  const int pixel_side = std::min(pixels.Width(), pixels.Height());
  return context.SnappedToPage(CRect(pixels.TopLeft(), CSize(pixel_side, pixel_side)));
}

// The label takes the full height of the field and what remains of its width beyond the box and a
// margin.
CRect CHECK_DATATYPE::GetLabelRect(const DRAWCONTEXT& context, const FFIELD& field) const {
  const CRect box = GetBoxRect(context, field);
  CRect label = field.GetBounds();
  if (IsBoxOnRight()) {
    label.right = box.left - kBoxMargin;
  } else {
    label.left = box.right + kBoxMargin;
  }
  return label;
}

CRect CHECK_DATATYPE::GetControlRect(const DRAWCONTEXT& context, const FFIELD& field) const {
  const CRect label = GetLabelRect(context, field);
  return {label.left, label.top, field.GetBounds().right, label.top + field.MeasureLine(context)};
}

CRect CHECK_DATATYPE::GetValueArea(const DRAWCONTEXT& context, const FFIELD& field) const {
  // DrawValue centres the box in a cell, away from where GetBoxRect puts it, so there the whole
  // cell counts as the area to repaint.
  return IsCell(field) ? field.GetBounds() : GetBoxRect(context, field);
}

void CHECK_DATATYPE::DrawValue(DRAWCONTEXT& context, const CRect& rect, FFIELD& field) const {
  // While the label is being edited, its editor stands in for the drawing: the area turns grey,
  // and neither box nor label is drawn.
  if (editor_) {
    const CRect logical = context.PageToLogical(rect);
    FillRect(context.GetDC(), &logical, SolidBrush(kLabelEditingColour));
    return;
  }

  CRect box = GetBoxRect(context, field);
  if (IsCell(field)) box = CentredIn(box, field.GetBounds());
  DrawBox(context, field, box, GetStyle() == CheckStyle::Dot);
  if (checked_) DrawMark(context, field, box, GetStyle());
  if (!GetLabel().empty()) {
    DrawFormattedTextFromAttr(context, GetLabel(), field.GetTextStyle(),
                              context.PageToLogical(GetLabelRect(context, field)));
  }
  // CreateEditor sets the check window and DestroyEditor takes it away, so the outline goes with
  // the check box being filled in. It comes last, to lie over the rest.
  if (check_window_) DrawOutline(context, field);
}
