/*
 * A table line is a straight line that takes its segment and its stroke from the table. Its place
 * is given by one index: a column boundary leaves the row at `kNoIndex`, a row boundary leaves the
 * column so, and the outer line of a header band has neither. Without a table it works from its
 * own rectangle.
 */
#include "model/objects/tables/grid_line.h"

#include "framework/base/module.h"
#include "framework/windows/system_cursor.h"
#include "model/objects/tables/table.h"
#include "resources/objects_ids.h"

void FBDRY::Create(FTABLE* table, uint16_t column, uint16_t row) {
  CreateParts();
  SetPosition(table, column, row);
}

bool FBDRY::Init(const BORDER& frame, FTABLE* table, uint16_t column, uint16_t row) {
  SetPosition(table, column, row);
  return InitWithBorder(frame);
}

std::unique_ptr<FORMOBJ> FBDRY::Clone() const {
  auto copy = std::make_unique<FBDRY>();
  if (!copy->Init(frame_, table(), column(), row())) return nullptr;
  copy->CopyStyleAndRect(*this);
  return copy;
}

void FBDRY::Write(RECORDARCHIVE& records, RecordTag tag) {
  records.WriteGroup(tag, [&] { FORTHLINE::Write(records, TagOf(ObjectType::StraightLine)); });
}

void FBDRY::Read(RECORDARCHIVE& records, const TYPEFACETABLE& typefaces) {
  records.ReadGroup([&](RecordTag tag) {
    if (tag != TagOf(ObjectType::StraightLine)) return false;
    FORTHLINE::Read(records, typefaces);
    return true;
  });
}

// The inherited drawing, measuring and hit-testing go through this override, so they follow the
// table's layout without being overridden themselves.
CRect FBDRY::GetLineSpan(const DRAWCONTEXT& context) const {
  return table() ? table()->GetLineSpan(context, *this) : GetBounds();
}

CRect FBDRY::GetBand(const DRAWCONTEXT& context) const {
  return table() ? table()->GetLineBand(context, *this) : FORMOBJ::GetLineRect(context);
}

// The whole line acts as one handle: a hit on its body answers `Left` for an upright line and
// `Top` for a lying one. A span as wide as it is high counts as upright here.
TrackerHit FBDRY::HitTestTracker(const DRAWCONTEXT& context, CPoint point) const {
  if (!HitTestBody(context, point)) return TrackerHit::Nothing;
  const CRect span = GetLineSpan(context);
  return span.Width() <= span.Height() ? TrackerHit::Left : TrackerHit::Top;
}

void FBDRY::SetCursorForHandle(TrackerHit) const {
  // The outer line of a header band lies on no boundary, so it shows the plain arrow instead of a
  // split cursor.
  if (row() == kNoIndex && column() == kNoIndex) {
    ::SetCursor(SystemCursor(IDC_ARROW));
  } else {
    const int id = row() != kNoIndex ? IDC_ROW_SPLIT : IDC_COLUMN_SPLIT;
    ::SetCursor(LoadCursor(AfxGetInstanceHandle(), MAKEINTRESOURCE(id)));
  }
}
