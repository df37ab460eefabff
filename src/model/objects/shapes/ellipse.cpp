/*
 * Draws an ellipse inside the object's rectangle and tests hits against the curve instead of the
 * rectangle. Both ways by which a frame gets in, reading and `SetBorder`, force its style to
 * solid, so drawing needs no other case. Presentation output takes a separate path with plain GDI
 * calls and no shadow.
 */
#include "model/objects/shapes/ellipse.h"

#include "model/drawing/draw_context.h"
#include "model/rules/frame_piece.h"

std::unique_ptr<FORMOBJ> FELLIPSE::Clone() const {
  auto copy = std::make_unique<FELLIPSE>();
  if (!copy->InitAsCopyOf(*this)) return nullptr;
  return copy;
}

void FELLIPSE::Read(RECORDARCHIVE& records, const TYPEFACETABLE& typefaces) {
  FilledObject::Read(records, typefaces);
  // What `SetBorder` does to a frame, without ending the link to the style source.
  frame_.SetStyle(LineStyle::Solid);
  frame_.SetRoundedFlag(false);
  // The flag is derived anew from the rounding, so a stored flag that disagrees with it does not
  // last.
  frame_.SetRounded(frame_.GetRounding() != 0);
}

void FELLIPSE::SetBorder(const BORDER& frame) {
  FilledObject::SetBorder(frame);
  frame_.SetStyle(LineStyle::Solid);
}

bool FELLIPSE::Draw(DRAWCONTEXT& context) {
  if (context.output_kind == OutputKind::Presentation) {
    DrawPresentation(context);
    return true;
  }

  const BORDER frame = GetFrame();
  if (const auto shadow = GetShadow()) shadow->DrawEllipse(context, GetLineRect(context));
  if (const auto fill = GetShade()) {
    // An elliptic region comes out one pixel smaller than the ellipse drawn in the same rectangle.
    const CRect outer = frame.GetOuterDeviceRect(context, GetBounds());
    // The added pixel on the right and bottom makes up for that: an outer rectangle of (10, 10,
    // 50, 30) is filled as (10, 10, 51, 31).
    fill->FillEllipse(context, {outer.left, outer.top, outer.right + 1, outer.bottom + 1});
  }
  if (frame.GetStyle() != LineStyle::Unset) frame.Draw(context, GetBounds(), Figure::Ellipse, Force::Yes);
  return true;
}

void FELLIPSE::DrawPresentation(DRAWCONTEXT& context) const {
  const BORDER frame = GetFrame();
  const BASICSHADE fill = GetFill();
  const CRect rect = context.PageToLogical(GetBounds());
  const HDC dc = context.GetDC();

  // The null pen keeps `Ellipse` from drawing an outline when there is no frame, while the fill is
  // still painted.
  const CPen stroke(CreatePen(frame.HasFrame() ? PS_SOLID : PS_NULL, frame.GetDrawnWidth(), frame.GetColour()));
  const SelectScope pen(dc, stroke);
  const ShadeBrushScope brush(dc, &fill);
  Ellipse(dc, rect.left, rect.top, rect.right, rect.bottom);
}

// The ellipse draws itself; its piece only keeps the rules beneath it from being printed.
std::unique_ptr<FRAMEPIECE> FELLIPSE::AddFramePieces(const DRAWCONTEXT& context) const {
  // Through a transparent fill the rules beneath have to stay visible, so there is no piece to
  // hold them back.
  if (GetFill().IsTransparent()) return nullptr;
  return std::make_unique<ROUNDPIECE>(ToPieceUnits(GetLineRect(context)), RuleFill{RuleClass::White, 0});
}

bool FELLIPSE::HitTest(const DRAWCONTEXT& context, CPoint device_point) const {
  const CRect rect = context.PageToDevice(GetLineRect(context));
  // Spares creating a region for points outside the rectangle. Those in its corners pass here and
  // fail the region test.
  if (!rect.PtInRect(device_point)) return false;
  return PtInRegion(CRgn(CreateEllipticRgnIndirect(&rect)), device_point.x, device_point.y);
}

bool FELLIPSE::SetCursor(ObjectView& view, UINT hit_test) const {
  const TrackerHit hit = HitTestMouse(view, hit_test);
  if (hit == TrackerHit::Nothing) return false;
  SetHandleCursor(hit);
  return true;
}
