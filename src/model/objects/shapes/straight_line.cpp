/*
 * Draws, measures and hit-tests a line that runs along one direction. Measuring, hit-testing and
 * drawing start from `GetLineSpan`, which is virtual, so a derived class that overrides it moves
 * them all at once. The direction is not stored but read from the shape of the rectangle at each
 * call.
 */
#include "model/objects/shapes/straight_line.h"

#include "model/drawing/draw_context.h"
#include "model/objects/core/outline.h"

namespace {

// A thin line is also hit from a little way off. In twips.
struct Tolerance {
  int thin;
  int reach;

  // A vertical stroke 43 wide is widened by 14 on both sides and can be hit over 71; one 44 wide
  // gets nothing extra.
  int For(int thickness) const { return thickness <= thin ? reach : 0; }
};
constexpr Tolerance kVerticalTolerance{.thin = 43, .reach = 14};
constexpr Tolerance kHorizontalTolerance{.thin = 58, .reach = 29};

}  // namespace

std::unique_ptr<FORMOBJ> FORTHLINE::Clone() const {
  auto copy = std::make_unique<FORTHLINE>();
  if (!copy->InitAsCopyOf(*this)) return nullptr;
  return copy;
}

// Takes over the look without touching anything a derived class adds, so a table line that is
// copied into keeps its own table and index.
void FORTHLINE::CopyFrom(const FORTHLINE& source) {
  CopyBaseAttributes(source);
  frame_ = source.frame_;
}

void FORTHLINE::Write(RECORDARCHIVE& records, RecordTag tag) {
  records.WriteGroup(tag, [&] {
    FORMOBJ::Write(records, kBaseSection);
    frame_.Write(records, kBorderSection);
  });
}

void FORTHLINE::Read(RECORDARCHIVE& records, const TYPEFACETABLE& typefaces) {
  records.ReadGroup([&](RecordTag tag) { return ReadSharedSection(records, tag, typefaces); });
}

CRect FORTHLINE::GetLineRect(const DRAWCONTEXT& context) const {
  const CRect span = GetLineSpan(context);
  // The frame gives the extent across the line and the span gives the extent along it. A span from
  // (100, 50) to (400, 50) with a stroke from 40 to 60 gives (100, 40, 400, 60).
  const CRect stroke = GetFrame().GetLineRect(context, span);
  return IsVerticalSpan(span) ? CRect(stroke.left, span.top, stroke.right, span.bottom)
                              : CRect(span.left, stroke.top, span.right, stroke.bottom);
}

CRect FORTHLINE::GetInvalidRect(const DRAWCONTEXT& context, bool with_handles) const {
  const CRect span = GetLineSpan(context);
  // Half the stroke, rounded up so that an odd width is covered: 3 pixels give 2. It is added
  // after the change to device units, and only across the line.
  const int reach = (GetStrokePixels(context).cx + 1) / 2;
  const CRect device = context.PageToDevice(IncludeHandles(span, with_handles));
  return span.Height() != 0 ? device.Inflated(reach, 0) : device.Inflated(0, reach);
}

bool FORTHLINE::HitTest(const DRAWCONTEXT& context, CPoint device_point) const {
  const CRect stroke = GetLineRect(context);
  const CRect target = IsVerticalSpan(stroke) ? stroke.Inflated(kVerticalTolerance.For(stroke.Width()), 0)
                                              : stroke.Inflated(0, kHorizontalTolerance.For(stroke.Height()));
  return IsOnOrInside(context.PageToDevice(target), device_point);
}

bool FORTHLINE::Draw(DRAWCONTEXT& context) {
  GetFrame().DrawOrthoLine(context, GetLineSpan(context));
  return true;
}

HandleMask FORTHLINE::GetHandleMask() const {
  return IsVerticalSpan(GetBounds()) ? kTopAndBottomHandles : kLeftAndRightHandles;
}
