/*
 * Keeps a straight line as two end points beside the rectangle that all objects have. The
 * rectangle leads: moving changes it alone, and drawing first fits the points to it. The direction
 * of the line survives a move, so the stale points still tell which diagonal is meant. Hit testing
 * therefore combines the current rectangle with that direction.
 */
#include "model/objects/shapes/free_line.h"

#include <cmath>

#include "framework/base/arithmetic_scope.h"
#include "framework/windows/system_cursor.h"
#include "model/drawing/draw_context.h"
#include "model/rules/frame_piece.h"

namespace {

constexpr RecordTag kEndPointsRecord = 0x94;

// How far beside the stroke the line is still redrawn, and the least distance from which it is hit.
constexpr int kSlackPixels = 2;

bool IsCorner(const CRect& rect, CPoint point) {
  return (point.x == rect.left || point.x == rect.right) && (point.y == rect.top || point.y == rect.bottom);
}

}  // namespace

std::unique_ptr<FORMOBJ> FLINE::Clone() const {
  auto copy = std::make_unique<FLINE>();
  if (!copy->InitAsCopyOf(*this)) return nullptr;
  // The end points and the kind are the line's own fields, so they are copied here one by one.
  copy->start_ = start_;
  copy->end_ = end_;
  copy->line_kind_ = line_kind_;
  return copy;
}

void FLINE::Write(RECORDARCHIVE& records, RecordTag tag) {
  records.WriteGroup(tag, [&] {
    FORMOBJ::Write(records, kBaseSection);
    frame_.Write(records, kBorderSection);
    records.WriteRecord(kEndPointsRecord, [&] {
      // Four coordinates and the kind make 17 bytes; `Read` takes them back in the same order.
      for (const int32_t coordinate : {start_.x, start_.y, end_.x, end_.y}) records.Write<int32_t>(coordinate);
      records.Write<uint8_t>(line_kind_);
    });
  });
}

void FLINE::Read(RECORDARCHIVE& records, const TYPEFACETABLE& typefaces) {
  records.ReadGroup([&](RecordTag tag) {
    if (tag != kEndPointsRecord) return ReadSharedSection(records, tag, typefaces);
    records.ReadLength();
    for (LONG* coordinate : {&start_.x, &start_.y, &end_.x, &end_.y}) *coordinate = records.Read<int32_t>();
    line_kind_ = records.Read<uint8_t>();
    return true;
  });
}

void FLINE::SetEndPoints(CPoint start, CPoint end) {
  start_ = start;
  end_ = end;
  SetRect({start, end});
}

FLINE::Direction FLINE::ComputeDirection() const {
  // Tested first, so a line whose two points coincide counts as horizontal.
  if (start_.y == end_.y) return Direction::Horizontal;
  if (start_.x == end_.x) return Direction::Vertical;
  // With y growing downwards, (0, 0) to (50, 30) falls and (0, 30) to (50, 0) rises. Exchanging
  // the two points does not change the answer.
  return (end_.x > start_.x) == (end_.y > start_.y) ? Direction::Falling : Direction::Rising;
}

// Moving the line changes only its rectangle; the end points catch up when they are next needed.
void FLINE::FitEndPointsToRect() {
  const CRect rect = GetBounds();
  if (IsCorner(rect, start_) && IsCorner(rect, end_)) return;
  // Has to be taken from the old points before they are overwritten. Falling points (0, 0) and
  // (100, 50) with a rectangle of (100, 100, 200, 150) become (100, 100) and (200, 150). A line
  // that began at its lower end now begins at the upper one.
  const bool falling = ComputeDirection() == Direction::Falling;
  start_ = {falling ? rect.left : rect.right, rect.top};
  end_ = {falling ? rect.right : rect.left, rect.bottom};
}

bool FLINE::Draw(DRAWCONTEXT& context) {
  FitEndPointsToRect();
  GetFrame().DrawLine(context, start_, end_);
  return true;
}

std::unique_ptr<FRAMEPIECE> FLINE::AddFramePieces(const DRAWCONTEXT&) const { return nullptr; }

CRect FLINE::GetInvalidRect(const DRAWCONTEXT& context, bool with_handles) const {
  const CSize stroke = GetStrokePixels(context);
  const CRect line = context.PageToDevice(IncludeHandles(GetBounds(), with_handles));
  // The odd pixel of a stroke goes to the left and top: a width of 3 adds 2 before the line and 1
  // after it.
  const CRect stroked(line.left - (stroke.cx + 1) / 2, line.top - (stroke.cy + 1) / 2, line.right + stroke.cx / 2,
                      line.bottom + stroke.cy / 2);
  return stroked.Inflated(kSlackPixels, kSlackPixels);
}

bool FLINE::HitTest(const DRAWCONTEXT& context, CPoint device_point) const {
  const LibraryArithmetic arithmetic;
  const CRect bounds = GetBounds();
  const CRect line = context.PageToDevice(bounds);
  const CRect stroke = context.PageToDevice(FORMOBJ::GetLineRect(context));
  const auto margin = [](int pixels) { return std::max(pixels, kSlackPixels); };
  // A stroke that reaches 1 pixel beyond the line still gets a margin of 2; one that reaches 5
  // keeps its 5.
  const int before = margin(line.left - stroke.left);
  const int beyond = margin(stroke.right - line.right);
  const int above = margin(line.top - stroke.top);
  const int below = margin(stroke.bottom - line.bottom);

  const bool rising = ComputeDirection() == Direction::Rising;
  // Built from the rectangle, not from `start_` and `end_`, which may be out of date and cannot be
  // fitted in a const method. The start is the left end here.
  const CPoint start(line.left, rising ? line.bottom : line.top);
  const CPoint end(line.right, rising ? line.top : line.bottom);
  // Negative for a rising line, because y grows downwards. `atan2` also copes with a width of 0,
  // where dividing height by width would not.
  const double angle = std::atan2(rising ? -bounds.Height() : bounds.Height(), bounds.Width());
  const auto step = [cos = std::cos(angle), sin = std::sin(angle)](CPoint from, int along, int across) {
    // Turns a step along and across the line into x and y. For a horizontal line, 5 along and -3
    // across is (5, -3); for a vertical one it is (3, 5).
    return from + CPoint(std::lround(along * cos - across * sin), std::lround(along * sin + across * cos));
  };
  // The corners go round the band in order, so that its sides do not cross.
  const CPoint band[] = {step(start, -before, -above), step(end, beyond, -above), step(end, beyond, below),
                         step(start, -before, below)};
  return PtInRegion(CRgn(CreatePolygonRgn(band, std::size(band), WINDING)), device_point.x, device_point.y);
}

HandleMask FLINE::GetHandleMask() const {
  switch (ComputeDirection()) {
    case Direction::Falling:
      return kFallingCornerHandles;
    case Direction::Rising:
      return kRisingCornerHandles;
    case Direction::Horizontal:
      // The corners of a flat line coincide in pairs at its ends, where the left and right handles
      // lie too.
      return kCornerHandles | kLeftAndRightHandles;
    default:
      return kCornerHandles | kTopAndBottomHandles;
  }
}

void FLINE::SetCursorForHandle(TrackerHit) const { ::SetCursor(SystemCursor(IDC_CROSS)); }
