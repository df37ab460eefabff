/*
 * Turns typed text into a stored double and back into plain text, with the checks in between. A
 * text passes ValidateText before ParseNumber. Both read it through TypedNumber and take the
 * mask's power of ten off again, so that value_, condition_ and default_ are compared and stored
 * without the scale. FormatNumber applies that scale on the way out, while CSV output leaves it
 * out. Setters that can refuse a text replace the old setting only after the checks have passed.
 */
#include "fielddata/types/numbers/number_type.h"

#include <array>
#include <charconv>
#include <cmath>

#include "resources/fields_ids.h"

namespace {

// An exported number is rounded to so many digits, however large or small it is.
constexpr size_t kCsvSignificantDigits = 10;

}  // namespace

void NUMBERDATATYPE::InitDefaults() {
  masks_ = {};
  value_.reset();
}

// Answers 0 also when either side is empty or the other is no number, so 0 does not prove that two
// values are equal.
int NUMBERDATATYPE::CompareValue(const DATATYPE& other) const {
  const auto* number = dynamic_cast<const NUMBERDATATYPE*>(&other);
  if (!number || !number->value_ || !value_) return 0;
  return (*value_ > *number->value_) - (*value_ < *number->value_);
}

std::string NUMBERDATATYPE::FormatNumber(double value) const {
  if (value == 0 && !masks_.zero) return {};
  // With a scale of 2, 0.25 is written as 25 with the percent flag set; ParseNumber takes the 25
  // back to 0.25.
  const int scale = masks_.For(value).scale;
  return FormatNumberDigits(ScaleByPowerOfTen(value, scale), scale != 0);
}

// Six significant digits, as long as those need no exponent.
std::string NUMBERDATATYPE::FormatBriefly(double value) const {
  constexpr int kSignificantDigits = 6;
  std::array<char, 32> buffer;
  const std::string text(
      buffer.data(),
      std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::general, kSignificantDigits).ptr);
  // 1234567 would come out as 1.23457e+06, so it goes to FormatNumber instead.
  return text.find('e') == std::string::npos ? text : FormatNumber(value);
}

double NUMBERDATATYPE::ParseNumber(std::string_view text) const {
  const double typed = TypedNumber(text).value();
  // The mask is picked by the sign of the typed number, which scaling keeps, so FormatNumber picks
  // the same one.
  return ScaleByPowerOfTen(typed, -masks_.For(typed).scale);
}

std::optional<double> NUMBERDATATYPE::ParseValue(std::string_view text) const {
  return text.empty() ? std::nullopt : std::optional(ParseNumber(text));
}

Verdict NUMBERDATATYPE::ValidateText(std::string_view text, bool check_condition) const {
  const TypedNumber typed(text);
  // The form comes first, because the later steps parse the text. A percent sign then needs a mask
  // with a scale, and limits and condition see the scaled number: under a scale of 2, "50" is
  // tested as 0.5.
  if (Verdict well_formed = typed.Check(decimal_places_); !well_formed) return well_formed;
  if (typed.is_percentage() && masks_.For(typed.value()).scale == 0) return Verdict::Refuse(IDS_PERCENTAGE_NOT_ALLOWED);
  return CheckNumber(ParseNumber(text), check_condition);
}

Verdict NUMBERDATATYPE::CheckNumber(double number, bool check_condition) const {
  if (Verdict fits = CheckColumnLimits(number); !fits) return fits;
  return !check_condition || TestCondition(number) ? Verdict::Accept() : Verdict::Refuse(GetConditionText());
}

void NUMBERDATATYPE::SetValueText(std::string_view text) {
  if (!DiffersFromValue(text)) return;
  value_ = ParseValue(text);
  MarkTyped();
}

void NUMBERDATATYPE::WriteCsvValue(CArchive& archive) const {
  const std::string digits = FormatSignificantDigits(value_.value_or(0), kCsvSignificantDigits);
  // The user's decimal separator may be a comma, which would split a bare number into two CSV
  // fields.
  if (digits.find(',') == std::string::npos) {
    archive.WriteChars(digits);
  } else {
    WriteCsvText(archive, digits);
  }
}

Verdict NUMBERDATATYPE::SetCondition(const ConditionTexts& condition) {
  if (!HasOperands(condition)) {
    condition_ = {};
    return Verdict::Accept();
  }
  for (const std::string& operand : {condition.first, condition.second}) {
    // The condition still in force must not judge the operands of its successor, hence the false.
    if (Verdict valid = ValidateText(operand, false); !valid) return valid;
  }
  const Condition<double> parsed = condition.Convert([&](const std::string& text) { return ParseNumber(text); });
  if (LacksRangeEnd(condition) || parsed.IsReversedRange()) return Verdict::Refuse(IDS_INVALID_RANGE);
  condition_ = parsed;
  return Verdict::Accept();
}

ConditionTexts NUMBERDATATYPE::GetCondition() const {
  return condition_.Convert([&](double operand) { return FormatBriefly(operand); });
}

std::string NUMBERDATATYPE::GetConditionText() const {
  ConditionTexts texts = GetCondition();
  // FormatNumber gives nothing for 0 without a zero mask; the brief "0" then stays.
  if (std::string plain = FormatNumber(condition_.first); !plain.empty()) texts.first = std::move(plain);
  return DescribeCondition(IDS_SUBJECT_NUMBER, texts);
}

std::optional<double> NUMBERDATATYPE::GetDefault(uint32_t counter) const {
  return default_ && auto_increment_ ? *default_ + counter : default_;
}

std::string NUMBERDATATYPE::GetDefaultText(uint32_t counter) const {
  return default_ ? FormatBriefly(*GetDefault(counter)) : std::string();
}

Verdict NUMBERDATATYPE::SetDefaultText(std::string_view text, uint32_t counter) {
  if (text.empty()) {
    default_.reset();
    auto_increment_ = false;
    return Verdict::Accept();
  }
  Verdict verdict = ValidateText(text);
  // GetDefault adds the counter again: 105 typed at counter 5 is stored as 100 and gives 106 at
  // counter 6.
  if (verdict) default_ = ParseNumber(text) - (auto_increment_ ? counter : 0);
  return verdict;
}

std::optional<NumberLayout> NUMBERDATATYPE::LayoutNumber(CharWidthTable widths,
                                                         std::optional<int> available_width) const {
  const double value = value_.value_or(0);
  if (value == 0 && !masks_.zero) return NumberLayout();
  const NUMBERFORMAT& mask = masks_.For(value);
  // Scaling can overflow a finite value: 1e308 under a scale of 2 becomes infinite.
  if (!std::isfinite(ScaleByPowerOfTen(value, mask.scale))) return std::nullopt;
  return mask.Layout(value, widths, available_width);
}
