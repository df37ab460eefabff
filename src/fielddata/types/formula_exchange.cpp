// How each data type hands its value to a formula and takes a formula's result.

#include <utility>

#include "fielddata/types/check_type.h"
#include "fielddata/types/dates/date_type.h"
#include "fielddata/types/numbers/number_type.h"
#include "fielddata/types/text_type.h"
#include "formula/formula_value.h"
#include "resources/fields_ids.h"

namespace {

using Kind = FORMULA_VALUE::Kind;

bool IsFailure(const FORMULA_VALUE& result) { return result.kind == Kind::Error || result.kind == Kind::Message; }

// 0 unless the result is a failure.
UINT MarkerFor(const FORMULA_VALUE& result) {
  if (!IsFailure(result)) return 0;
  return result.error == FORMULA_VALUE::kDivisionByZero ? IDS_DIVISION_BY_ZERO_ERROR : IDS_VALUE_ERROR;
}

// The view borrows the result's own text and must not outlive it. A null text and every other kind
// give an empty one.
std::string_view TextOf(const FORMULA_VALUE& result) {
  return result.kind == Kind::Text && result.text ? result.text : "";
}

// A text always yields a number; kinds other than these two yield nothing, which lets callers keep
// the old value.
std::optional<double> NumberOf(const FORMULA_VALUE& result) {
  if (result.kind == Kind::Number) return result.number;
  if (result.kind == Kind::Text) return ParseLeadingNumber(TextOf(result));
  return std::nullopt;
}

// Answers whether that changed the variable.
template <class Value>
bool Assign(Value& variable, const std::type_identity_t<Value>& value) {
  // The exchange hands back the old value, so 3 replaced by 5 compares 3 with 5 and answers true.
  return std::exchange(variable, value) != value;
}

}  // namespace

FORMULA_VALUE DATATYPE::GetFormulaValue() const { return {}; }

void DATATYPE::SetFormulaValue(const FORMULA_VALUE& result) {
  if (!IsReadOnly()) TakeFormulaResult(result);
}

FORMULA_VALUE TEXTDATATYPE::GetFormulaValue() const {
  // A field marked with an error passes an error on, so a failure travels through the formulas
  // that use it.
  return GetErrorMarker() ? FORMULA_VALUE::Error() : FORMULA_VALUE::Text(value_.c_str());
}

void TEXTDATATYPE::TakeFormulaResult(const FORMULA_VALUE& result) {
  // A failure has no text, so it empties the field.
  const std::string text =
      result.kind == Kind::Number ? FormatNumberDigits(result.number) : std::string(TextOf(result));
  MarkCalculated(Assign(value_, text), MarkerFor(result));
}

FORMULA_VALUE NUMBERDATATYPE::GetFormulaValue() const {
  return GetErrorMarker() ? FORMULA_VALUE::Error() : FORMULA_VALUE::Number(value_.value_or(0));
}

void NUMBERDATATYPE::TakeFormulaResult(const FORMULA_VALUE& result) {
  const std::optional<double> number = NumberOf(result);
  // Without a number the old value stays, and a change is reported just for an empty field.
  const bool changed = number ? Assign(value_, number) : IsEmpty();
  MarkCalculated(changed, result.kind == Kind::Message ? result.error : MarkerFor(result));
}

FORMULA_VALUE DATEDATATYPE::GetFormulaValue() const {
  // Day 0 stands for no date, so an empty field gives an error rather than a number to reckon
  // with.
  return GetErrorMarker() || IsEmpty() ? FORMULA_VALUE::Error() : FORMULA_VALUE::Number(value_);
}

void DATEDATATYPE::TakeFormulaResult(const FORMULA_VALUE& result) {
  const bool changed = Assign(value_, NumberOf(result).value_or(value_));
  // A number outside the valid dates is stored all the same, but marked.
  MarkCalculated(changed, IsFailure(result) || !IsValidDateSerial(value_) ? IDS_DATE_ERROR : 0);
}

FORMULA_VALUE CHECK_DATATYPE::GetFormulaValue() const { return FORMULA_VALUE::Number(checked_); }

void CHECK_DATATYPE::TakeFormulaResult(const FORMULA_VALUE& result) {
  // A result without a number leaves both the tick and the marks untouched.
  if (const std::optional<double> number = NumberOf(result)) MarkCalculated(Assign(checked_, *number != 0), 0);
}
