/*
 * Keeps a date as one day number, 0 for none, and moves it between typed text, records, conditions
 * and defaults. Texts enter through ParseDate, which asks GetDateOrder whether day or month comes
 * first, so checking and storing a text agree while the mask and the editor stay the same. SetMask
 * keeps the mask and the traits derived from it in step, and the order rests on those traits. A
 * refused condition or default leaves the old one in force.
 */
#include "fielddata/types/dates/date_type.h"

#include <algorithm>

#include "fielddata/editing/value_editor.h"
#include "model/system/locale.h"
#include "resources/fields_ids.h"

namespace {

constexpr RecordTag kValueRecord = 0x81;
constexpr RecordTag kMaskRecord = 0x82;
constexpr RecordTag kConditionRecord = 0x83;
constexpr RecordTag kDefaultRecord = 0x84;

}  // namespace

void DATEDATATYPE::InitDefaults() {
  std::string mask = GetShortDateFormat() == DateOrder::DayFirst ? "dd/mm/yy" : "mm/dd/yy";
  // With "." as the user's separator, "dd/mm/yy" becomes "dd.mm.yy".
  std::replace(mask.begin(), mask.end(), '/', GetDateSeparator());
  SetMask(std::move(mask));
}

// Gives 1, 0 or -1: for 5 against 3 it is 1 - 0. A value of another data type counts as equal.
int DATEDATATYPE::CompareValue(const DATATYPE& other) const {
  const auto* date = dynamic_cast<const DATEDATATYPE*>(&other);
  return date ? (value_ > date->value_) - (value_ < date->value_) : 0;
}

void DATEDATATYPE::SetMask(std::string mask) {
  mask_ = std::move(mask);
  traits_ = AnalyseDateMask(mask_);
}

DateOrder DATEDATATYPE::GetDateOrder() const {
  // The editor's text came from GetValueText, so it must be read back in that order: 3 April,
  // shown as 3/4, would turn into 4 March under a month-first setting.
  if (editor_ && !editor_->OpenedEmpty()) return GetValueTextOrder();
  return traits_.order != DateOrder::Unspecified ? traits_.order : GetShortDateFormat();
}

DateOrder DATEDATATYPE::GetValueTextOrder() const {
  // A mask that leaves the order open means day first here, whatever the user's setting.
  return traits_.order == DateOrder::MonthFirst ? DateOrder::MonthFirst : DateOrder::DayFirst;
}

std::string DATEDATATYPE::GetValueText() const {
  return FormatDate(value_, GetValueTextOrder() == DateOrder::MonthFirst ? "m/d/yyyy" : "d/m/yyyy");
}

Verdict DATEDATATYPE::ValidateText(std::string_view text, bool check_condition) const {
  if (!ParseDate(text)) return Verdict::Refuse(IDS_INVALID_DATE_TEXT);
  return !check_condition || TestConditionText(text) ? Verdict::Accept() : Verdict::Refuse(GetConditionText());
}

Verdict DATEDATATYPE::CheckValue() const {
  return TestCondition(value_) ? Verdict::Accept() : Verdict::Refuse(GetConditionText());
}

bool DATEDATATYPE::TestConditionText(std::string_view text) const {
  const std::optional<double> serial = ParseDate(text);
  return serial && TestCondition(*serial);
}

void DATEDATATYPE::SetValueText(std::string_view text) {
  const std::optional<double> serial = ParseDate(text);
  // Retyping the same date in another form does not mark the field as typed. A blank text parses
  // as 0 and so clears the date.
  if (!serial || *serial == value_) return;
  value_ = *serial;
  MarkTyped();
}

void DATEDATATYPE::WriteCsvValue(CArchive& archive) const { WriteCsvText(archive, FormatDate(value_, "mmm dd yyyy")); }

Verdict DATEDATATYPE::SetCondition(const ConditionTexts& condition) {
  if (!HasOperands(condition)) {
    condition_ = {};
    return Verdict::Accept();
  }
  if (!ParseDate(condition.first) || (condition.op == ConditionOperator::Between && !ParseDate(condition.second))) {
    return Verdict::Refuse(IDS_INVALID_DATE_TEXT);
  }
  const Condition<double> parsed = condition.Convert([&](const std::string& text) { return *ParseDate(text); });
  // A blank second operand parses as 0 and passes the check above, so a range without its end has
  // to be caught here.
  if (LacksRangeEnd(condition) || parsed.IsReversedRange()) return Verdict::Refuse(IDS_INVALID_RANGE);
  condition_ = parsed;
  return Verdict::Accept();
}

ConditionTexts DATEDATATYPE::GetCondition() const {
  return condition_.Convert([&](double operand) { return FormatDate(operand, mask_); });
}

std::string DATEDATATYPE::GetConditionText() const { return DescribeCondition(IDS_SUBJECT_DATE, GetCondition()); }

Verdict DATEDATATYPE::SetDefaultText(std::string_view text, uint32_t) {
  Verdict verdict = ValidateText(text);
  if (verdict) default_ = *ParseDate(text);
  return verdict;
}

void DATEDATATYPE::WriteElements(RECORDARCHIVE& records) const {
  records.WriteRecord(kValueRecord, [&] {
    records.Write<double>(value_);
    // ReadElement skips these two bytes, so its Skip must change with them.
    records.Write<DateOrder>(traits_.order);
    records.Write<uint8_t>(traits_.has_year);
  });
  records.WriteRecord(kMaskRecord, [&] { records.WriteCountedText(mask_); });
  records.WriteRecord(kConditionRecord, [&] { condition_.Write(records); });
  // Left out when 0, the value with which default_ starts.
  if (default_ != 0) records.WriteValueRecord<double>(kDefaultRecord, default_);
}

bool DATEDATATYPE::ReadElement(RECORDARCHIVE& records, RecordTag tag) {
  switch (tag) {
    case kValueRecord:
      records.ReadLength();
      value_ = records.Read<double>();
      records.Skip(2);  // The order and the year flag, which follow from the mask.
      return true;
    case kMaskRecord:
      ReadMask(records);
      return true;
    case kConditionRecord:
      records.ReadLength();
      condition_.Read(records);
      return true;
    case kDefaultRecord:
      records.ReadLength();
      default_ = records.Read<double>();
      return true;
    default:
      return false;
  }
}

void DATEDATATYPE::ReadMask(RECORDARCHIVE& records) {
  records.ReadLength();
  SetMask(records.ReadCountedText());
}

void DATEDATATYPE::TakeValueData(FieldType type, std::string_view data) {
  // Data of another type, or data that does not unpack, leaves the date as it was.
  if (type == FieldType::Date) value_ = UnpackDouble(data).value_or(value_);
}
