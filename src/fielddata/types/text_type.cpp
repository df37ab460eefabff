/*
 * Keeps a text in its stored form, with typeface names and format codes inside, and derives the
 * other forms from it on demand. Comparing and testing work on the text without codes, whereas the
 * length limit counts every stored byte. Condition and default are written as tagged records
 * through WriteRules and ReadRule, which a memo calls again with tags of its own.
 */
#include "fielddata/types/text_type.h"

#include "fielddata/types/stored_text.h"
#include "model/objects/core/substitutions.h"
#include "resources/fields_ids.h"

namespace {

// Conditions look at no more than this many bytes of the text, counted after the format codes are
// gone.
constexpr size_t kTestedLength = 40;

}  // namespace

std::string TEXTDATATYPE::GetPlainText() const { return WithoutFormatCodes(value_); }

std::string TEXTDATATYPE::GetEditorFormText() const { return NamesToTypefaces(value_); }

int TEXTDATATYPE::CompareValue(const DATATYPE& other) const {
  const auto* text = dynamic_cast<const TEXTDATATYPE*>(&other);
  if (!text) return 0;
  const std::string mine = ToLower(GetPlainText());
  // The result depends on which side asks: "Ber" against "Berlin" gives 0, "Berlin" against "Ber"
  // a positive number. An empty text equals every other.
  return mine.compare(ToLower(text->GetPlainText()).substr(0, mine.size()));
}

Verdict TEXTDATATYPE::ValidateText(std::string_view text, bool check_condition) const {
  if (text.size() > GetMaxLength().value_or(UINT32_MAX)) return Verdict::Refuse(IDS_TEXT_TOO_LONG_FOR_COLUMN);
  return !check_condition || TestCondition(text) ? Verdict::Accept() : Verdict::Refuse(GetConditionText());
}

void TEXTDATATYPE::SetValueText(std::string_view text) {
  // Setting the same text again does not mark the value as typed.
  if (text == value_) return;
  value_ = text;
  MarkTyped();
}

Verdict TEXTDATATYPE::SetCondition(const ConditionTexts& condition) {
  if (!HasOperands(condition)) {
    // Negation outlives the removal of the operands.
    condition_ = {.negated = condition.negated};
    return Verdict::Accept();
  }
  if (LacksRangeEnd(condition) || condition.IsReversedRange()) return Verdict::Refuse(IDS_INVALID_RANGE);
  condition_ = condition.Convert([](const std::string& operand) { return operand; });
  return Verdict::Accept();
}

ConditionTexts TEXTDATATYPE::GetCondition() const {
  return condition_.Convert([](const std::string& operand) { return operand; });
}

bool TEXTDATATYPE::TestCondition(std::string_view text) const {
  return condition_.Test(WithoutFormatCodes(text).substr(0, kTestedLength));
}

std::string TEXTDATATYPE::GetConditionText() const { return DescribeCondition(IDS_SUBJECT_TEXT, condition_); }

Verdict TEXTDATATYPE::SetDefaultText(std::string_view text, uint32_t) {
  // An empty default is accepted without a test, even where the condition would refuse an empty
  // text.
  Verdict verdict = text.empty() ? Verdict::Accept() : ValidateText(text);
  if (verdict) default_ = text;
  return verdict;
}

void TEXTDATATYPE::SetValueFromList(const Substitutions& substitutions) {
  // Changes the default, not the value, which follows when TakeDefault runs. Without a match the
  // default stays.
  default_ = substitutions.FindText(default_).value_or(default_);
}

size_t TEXTDATATYPE::SetRawValue(std::string_view bytes) {
  TakeRawBytes(bytes);
  SetWithheld(false);
  return bytes.size();
}

void TEXTDATATYPE::TakeValueData(FieldType type, std::string_view data) {
  const bool is_text = type == FieldType::Text || type == FieldType::Memo;
  // Data of other types leaves the value empty; text ends at its first zero byte.
  value_ = is_text ? data.substr(0, data.find('\0')) : std::string_view();
}

void TEXTDATATYPE::WriteElements(RECORDARCHIVE& records) const { WriteRules(records, kRuleTags); }

bool TEXTDATATYPE::ReadElement(RECORDARCHIVE& records, RecordTag tag) { return ReadRule(records, tag, kRuleTags); }

void TEXTDATATYPE::WriteRules(RECORDARCHIVE& records, RuleTags tags) const {
  records.WriteRecord(tags.condition, [&] { condition_.Write(records); });
  // An empty default leaves no record, so reading one back does not touch default_.
  if (!default_.empty()) records.WriteRecord(tags.default_value, [&] { records.WriteCountedText(default_); });
}

bool TEXTDATATYPE::ReadRule(RECORDARCHIVE& records, RecordTag tag, RuleTags tags) {
  // A foreign tag is turned down before anything is read, so the caller can still try it
  // elsewhere.
  if (tag != tags.condition && tag != tags.default_value) return false;
  // The length is not used, but it stands before the content and has to be read past.
  records.ReadLength();
  if (tag == tags.condition) {
    condition_.Read(records);
  } else {
    default_ = records.ReadCountedText();
  }
  return true;
}

bool MEMODATATYPE::IsMultiLine() const {
  // No limit and a size of 0 count alike and allow several lines.
  const uint32_t column_size = GetMaxLength().value_or(0);
  return multi_line_ && (column_size == 0 || column_size > DBCOLUMNVALUE::kMaxPieceLength);
}

// The rules are stored twice: once in the embedded definition of a text, and once more as the memo's own.
void MEMODATATYPE::WriteElements(RECORDARCHIVE& records) const {
  // The group keeps the tags apart: 0x81 is the condition inside it, but the multi-line flag
  // outside.
  records.WriteGroup(kTextGroup, [&] { TEXTDATATYPE::WriteElements(records); });
  records.WriteValueRecord<uint8_t>(kMultiLineRecord, multi_line_);
  WriteRules(records, kRuleTags);
}

bool MEMODATATYPE::ReadElement(RECORDARCHIVE& records, RecordTag tag) {
  switch (tag) {
    case kTextGroup:
      records.ReadGroup([&](RecordTag inner) { return TEXTDATATYPE::ReadElement(records, inner); });
      return true;
    case kMultiLineRecord:
      records.ReadLength();
      multi_line_ = records.Read<uint8_t>() != 0;
      return true;
    default:
      // The memo's own rules follow the group when written, so they replace those read from it.
      return ReadRule(records, tag, kRuleTags);
  }
}
