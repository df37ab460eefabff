/*
 * Keeps a value for one field, stores it, and words it for the action list as the field's type
 * would. `kind_` alone decides whether `text_` or `number_` counts, and reading, writing and
 * `GetValue` all branch on it. The field is known by its id and looked up again for each display
 * text.
 */
#include "model/objects/buttons/actions/set_field_action.h"

#include "fielddata/types/dates/date_type.h"
#include "fielddata/types/numbers/number_type.h"
#include "framework/base/text.h"
#include "model/document/form_document.h"
#include "model/objects/buttons/actions/string_action.h"
#include "model/objects/field/field.h"
#include "resources/filling_ids.h"

using ValueKind = FORMULA_VALUE::Kind;

// Only the number 0 is unchecked; a text counts as checked even when it is empty.
bool CountsAsChecked(const FORMULA_VALUE& value) { return value.kind != ValueKind::Number || value.number != 0; }

std::string FormatActionValue(const FORMULA_VALUE& value, const DATATYPE& type) {
  const bool is_number = value.kind == ValueKind::Number;
  // The field's type is tested before the value's kind, so a text meant for a number or date field
  // shows as nothing.
  if (const auto* number = dynamic_cast<const NUMBERDATATYPE*>(&type)) {
    return is_number ? number->FormatNumber(value.number) : std::string();
  }
  if (const auto* date = dynamic_cast<const DATEDATATYPE*>(&type)) {
    // The month is spelled by name in either order, following the field's own date order.
    const char* mask = date->GetDateOrder() == DateOrder::MonthFirst ? "mmm/d/yyyy" : "d/mmm/yyyy";
    return is_number ? DATEDATATYPE::FormatDate(value.number, mask) : std::string();
  }
  if (type.GetTypeCode() == FieldType::Check) {
    return LoadText(CountsAsChecked(value) ? IDS_ACTION_CHECKED : IDS_ACTION_UNCHECKED);
  }
  return value.kind == ValueKind::Text ? value.text : "";
}

// The defaults in the declaration lead here, so a new action holds an empty text for field 0 until
// it is read or set.
SETFIELD_ACTION::SETFIELD_ACTION(uint16_t field_id, std::string text)
    : field_id_(field_id), kind_(ValueKind::Text), text_(std::move(text)) {}

SETFIELD_ACTION::SETFIELD_ACTION(uint16_t field_id, double number)
    : field_id_(field_id), kind_(ValueKind::Number), number_(number) {}

FORMULA_VALUE SETFIELD_ACTION::GetValue() const {
  // The value refers to `text_`, so it should not be kept beyond the action or a change of its
  // text.
  if (kind_ == ValueKind::Text) return FORMULA_VALUE::Text(text_.c_str());
  return {.kind = kind_, .number = number_};
}

void SETFIELD_ACTION::SetValue(uint16_t field_id, const FORMULA_VALUE& value) {
  field_id_ = field_id;
  kind_ = value.kind;
  // The other member keeps its former content, which `kind_` puts out of use.
  if (kind_ == ValueKind::Text) {
    text_ = value.text;
  } else {
    number_ = value.number;
  }
}

std::string SETFIELD_ACTION::GetDisplayText(const FDOCUMENT& document) const {
  const FFIELD* field = document.FindFieldById(field_id_);
  // A field that is not found, or has no data type, gives an empty line.
  if (!field || !field->GetDataType()) return {};
  const std::string value = FormatActionValue(GetValue(), *field->GetDataType());
  return PrintText(LoadText(IDS_ACTION_SET_FIELD_TO).c_str(), field->GetName().c_str(), value.c_str());
}

void SETFIELD_ACTION::WriteParameters(RECORDARCHIVE& records) const {
  records.Write<uint16_t>(field_id_);
  // The kind goes before the value because the reader needs it to know whether a text or a double
  // follows.
  records.Write<ValueKind>(kind_);
  if (kind_ == ValueKind::Text) {
    WriteActionText(records, text_);
  } else {
    records.Write<double>(number_);
  }
}

void SETFIELD_ACTION::ReadParameters(RECORDARCHIVE& records) {
  field_id_ = records.Read<uint16_t>();
  kind_ = records.Read<ValueKind>();
  // Mirrors `WriteParameters`: whatever is not a text is read as a double.
  if (kind_ == ValueKind::Text) {
    text_ = ReadActionText(records);
  } else {
    number_ = records.Read<double>();
  }
}
