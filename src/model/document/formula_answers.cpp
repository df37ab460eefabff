// What the form model tells the formula engine about its fields and cell ranges.

#include <algorithm>

#include "fielddata/types/data_type.h"
#include "model/document/form_model.h"
#include "model/objects/core/object_list.h"
#include "model/objects/tables/cell.h"
#include "model/objects/tables/table.h"

namespace {

std::optional<std::string> IfItFits(std::string text) {
  if (text.size() >= FORMMODEL::kNameBufferSize) return std::nullopt;
  return text;
}

// Takes a row number and the text that must end it off the front of `text`. Leading zeros are dropped, so "0" gives an
// empty number, which names no cell.
std::optional<std::string_view> TakeRowNumber(std::string_view& text, std::string_view ending) {
  std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
  if (digits.empty() || !text.substr(digits.size()).starts_with(ending)) return std::nullopt;
  text.remove_prefix(digits.size() + ending.size());
  while (digits.starts_with('0')) digits.remove_prefix(1);
  return digits;
}

FCELL* FindCell(const FORMMODEL& model, uint16_t id) {
  auto* cell = dynamic_cast<FCELL*>(model.FindFieldById(id));
  return cell && cell->table() ? cell : nullptr;
}

DATATYPE* FindDataType(const FORMMODEL& model, uint16_t id) {
  const FFIELD* field = model.FindFieldById(id);
  return field ? field->GetDataType() : nullptr;
}

}  // namespace

std::optional<uint16_t> FORMMODEL::FindFieldIdByName(std::string_view name) const {
  for (const FORMOBJ& object : GetObjects().Tree()) {
    if (object.GetType() == ObjectType::Field && object.GetName() == name) {
      return static_cast<const FFIELD&>(object).GetFieldId();
    }
    if (object.GetType() == ObjectType::Table) {
      if (const auto id = static_cast<const FTABLE&>(object).FindCellIdByName(name)) return id;
    }
  }
  return std::nullopt;
}

bool FORMMODEL::IsFieldUpToDate(uint16_t id) const {
  const FFIELD* field = FindFieldById(id);
  return !field || field->IsUpToDate();
}

bool FORMMODEL::SetFieldUpToDate(uint16_t id, bool up_to_date) const {
  FFIELD* field = FindFieldById(id);
  if (field) field->SetUpToDate(up_to_date);
  return field != nullptr;
}

std::optional<std::string> FORMMODEL::GetFieldName(uint16_t id) const {
  const FFIELD* field = FindFieldById(id);
  return field ? IfItFits(field->GetName()) : std::nullopt;
}

uint8_t FORMMODEL::GetFieldValueKind(uint16_t id) const {
  const DATATYPE* data_type = FindDataType(*this, id);
  switch (data_type ? data_type->GetTypeCode() : FieldType::None) {
    case FieldType::Text:
    case FieldType::Memo:
      return static_cast<uint8_t>(FORMULA_VALUE::Kind::Text);
    case FieldType::Number:
    case FieldType::Check:
    case FieldType::Date:
      return static_cast<uint8_t>(FORMULA_VALUE::Kind::Number);
    default:
      return static_cast<uint8_t>(FORMULA_VALUE::Kind::Empty);
  }
}

void FORMMODEL::GetFieldValue(uint16_t id, FORMULA_VALUE& value) const {
  const DATATYPE* data_type = FindDataType(*this, id);
  value = data_type ? data_type->GetFormulaValue() : FORMULA_VALUE::Error();
}

void FORMMODEL::SetFieldValue(uint16_t id, const FORMULA_VALUE& value) const {
  FFIELD* field = FindFieldById(id);
  if (!field || !field->GetDataType()) return;
  field->GetDataType()->SetFormulaValue(value);
  if (callbacks_.value_changed) callbacks_.value_changed(*field);
}

std::optional<CellRange> FORMMODEL::ParseCellRange(std::string_view text) const {
  const size_t bracket = text.find('[');
  if (bracket == std::string_view::npos) return std::nullopt;
  const std::string stem(text.substr(0, bracket + 1));
  text.remove_prefix(stem.size());

  const auto take_cell = [&](std::string_view ending) -> std::optional<uint16_t> {
    const auto row = TakeRowNumber(text, ending);
    return row ? FindFieldIdByName(stem + std::string(*row) + ']') : std::nullopt;
  };
  const auto first = take_cell("..");
  const auto last = take_cell("]");
  if (!first || !last || !text.empty()) return std::nullopt;
  return PackCellRange(*first, *last);
}

bool FORMMODEL::IsValidCellRange(CellRange range) const {
  const FCELL* first = FindCell(*this, GetCellRangeFirstId(range));
  const FCELL* last = first ? first->table()->FindCellById(GetCellRangeLastId(range)) : nullptr;
  return last && first->column() == last->column() &&
         static_cast<int16_t>(first->row()) < static_cast<int16_t>(last->row());
}

std::optional<std::string> FORMMODEL::GetCellRangeText(CellRange range) const {
  const std::string first = GetFieldName(GetCellRangeFirstId(range)).value_or("");
  const std::string last = GetFieldName(GetCellRangeLastId(range)).value_or("");
  const size_t first_end = first.find(']');
  const size_t last_start = last.find('[');
  const size_t last_end = last.find(']', last_start);
  if (first_end == std::string::npos || last_end == std::string::npos) return std::nullopt;
  return IfItFits(first.substr(0, first_end) + ".." + last.substr(last_start + 1, last_end - last_start));
}

uint16_t FORMMODEL::GetCellRangeNext(CellRange range, uint16_t cell_id) const {
  const FCELL* cell = FindCell(*this, cell_id);
  return cell ? cell->table()->GetNextCellIdInRange(*cell, GetCellRangeLastId(range)) : 0;
}

bool FORMMODEL::IsCellRangeUpToDate(CellRange range) const {
  for (const FCELL* cell = FindCell(*this, GetCellRangeFirstId(range)); cell;
       cell = cell->table()->GetNextCellInRange(*cell, GetCellRangeLastId(range))) {
    if (!cell->IsUpToDate()) return false;
  }
  return true;
}
