/*
 * A cell is a field that asks its table for its name and its rectangles, and falls back on the
 * field's own or on empty text when it has no table. The rectangles narrow step by step, from the
 * bounds to the space between the strokes, then to the text area and the tracker. Drawing is
 * started by the table, which hands in the inner rectangle it has already worked out.
 */
#include "model/objects/tables/cell.h"

#include <windows.h>

#include <oleauto.h>

#include <algorithm>

#include "fielddata/types/check_type.h"
#include "framework/base/text.h"
#include "model/drawing/draw_context.h"
#include "model/objects/field/field_values.h"
#include "model/objects/tables/table.h"
#include "resources/objects_ids.h"

namespace {

// Taken off all four sides in `GetTrueRect`, so a text area of 300 by 200 leaves 270 by 170.
constexpr int kTrackerInset = 15;
constexpr int kDropButtonPixels = 13;

}  // namespace

bool FCELL::Create(FTABLE* table, uint16_t column, uint16_t row) {
  SetPosition(table, column, row);
  return CreateParts();
}

bool FCELL::Init(uint8_t text_option, const BASICSHADE& fill, const BORDER& frame, const CHARFORMAT& format,
                 FTABLE* table, uint16_t column, uint16_t row) {
  SetPosition(table, column, row);
  return InitWithParts(text_option, fill, frame, format);
}

std::unique_ptr<FORMOBJ> FCELL::Clone() const {
  auto copy = std::make_unique<FCELL>();
  const TextStyle style = GetTextStyle();
  // The copy refers to the same table, column and row, but the table does not own it or list it
  // among its cells.
  if (!copy->Init(style.alignment, GetFill(), GetFrame(), style.format, table(), column(), row())) return nullptr;
  copy->CopyStyleAndRect(*this);
  if (const DATATYPE* data_type = GetDataType()) copy->SetDataType(data_type->Clone());
  // The stored name is copied, not the one that this class composes from the table and the
  // indices.
  copy->SetName(FORMOBJ::GetName());
  return copy;
}

void FCELL::Write(RECORDARCHIVE& records, RecordTag tag) {
  // The field's group is nested in the cell's own. Column and row are not added here, so whoever
  // reads a cell back has to give it its place.
  records.WriteGroup(tag, [&] { FFIELD::Write(records, TagOf(ObjectType::Field)); });
}

void FCELL::Read(RECORDARCHIVE& records, const TYPEFACETABLE& typefaces) {
  records.ReadGroup([&](RecordTag tag) {
    if (tag != TagOf(ObjectType::Field)) return false;
    FFIELD::Read(records, typefaces);
    return true;
  });
}

std::string FCELL::GetName() const {
  if (!table()) return FFIELD::GetName();
  // Rows are counted from 1 in names and from 0 in the code, so row index 2 appears as "[3]".
  return table()->GetName() + '.' + table()->GetColumnName(column()) + '[' + std::to_string(row() + 1) + ']';
}

// All cells of a column share one script.
std::string FCELL::GetScriptName() const {
  // The column number is the index itself, counted from 0. The row is left out, which gives the
  // whole column the same name.
  return (table() ? table()->GetName() : "") + LoadText(IDS_COLUMN_NAME_PREFIX) + std::to_string(column());
}

// The caller owns the string and has to release it with `SysFreeString`. Without a table it is an
// empty string.
BSTR FCELL::GetTableName() const { return SysAllocString(ToWide(table() ? table()->GetName() : "").c_str()); }

BSTR FCELL::GetColumnName() const {
  return SysAllocString(ToWide(table() ? table()->GetColumnName(column()) : "").c_str());
}

// In the first row this asks for row -1, and in `GetCellBelow` the last row asks for one past the
// end. The table answers both with null, so no check is needed here.
FFIELD* FCELL::GetCellAbove() const { return table() ? table()->GetCell(column(), row() - 1) : nullptr; }

FFIELD* FCELL::GetCellBelow() const { return table() ? table()->GetCell(column(), row() + 1) : nullptr; }

void FCELL::SetListValues(const FIELDVALUES* values) {
  SetListValues(values ? values->Clone() : nullptr, GetBounds().Height());
}

CRect FCELL::GetDropButtonRect(const DRAWCONTEXT& context) const {
  CRect button = FFIELD::GetDropButtonRect(context);
  // The right edge stays and the width is capped at 13 pixels: a button 20 pixels wide loses 7 on
  // its left, one of 10 is left alone.
  button.left = std::max(button.left, button.right - context.DeviceToLogicalExtent({kDropButtonPixels, 0}).cx);
  return button;
}

// A cell keeps its height whatever its font.
bool FCELL::RefreshCharFormat(const CHARFORMAT& format, ObjectView* view) {
  return FORMOBJ::RefreshCharFormat(format, view);
}

CRect FCELL::GetBounds() const { return table() ? table()->GetCellRect(column(), row()) : FFIELD::GetBounds(); }

CRect FCELL::GetLineRect(const DRAWCONTEXT& context) const {
  return table() ? table()->GetCellInnerRect(context, *this) : GetBounds();
}

CRect FCELL::GetExtentRect(const DRAWCONTEXT& context) const {
  return table() ? table()->GetCellTextRect(context, *this) : GetBounds();
}

CRect FCELL::GetTrueRect(const DRAWCONTEXT& context) const {
  return GetExtentRect(context).Inflated(-kTrackerInset, -kTrackerInset);
}

bool FCELL::SetCursor(ObjectView& view, UINT hit_test) const { return SetArrowCursor(view, hit_test); }

void FCELL::DrawInTable(DRAWCONTEXT& context, const CRect& inner) {
  if (!context.IsVisible(inner)) return;
  // Under a print filter only the value is drawn. Otherwise the fill comes first, since it would
  // cover the tracker and the value.
  if (!context.print_filter) {
    if (const auto fill = GetShade()) fill->FillRect(context, inner);
    DrawTracker(context);
  }
  if (DATATYPE* value = GetDataType()) {
    // A check box gets the whole space between the strokes, other values only the content
    // rectangle.
    const bool is_check_box = dynamic_cast<CHECK_DATATYPE*>(value) != nullptr;
    value->DrawValue(context, is_check_box ? inner : GetContentRect(context), *this);
  }
}
