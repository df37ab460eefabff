#include "fielddata/types/numbers/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "formula/decimal_text.h"
#include "framework/base/arithmetic_scope.h"
#include "model/system/locale.h"
#include "resources/fields_ids.h"

namespace {

constexpr int kPlainDecimals = 10;
constexpr size_t kTooManyCharacters = 100;
constexpr size_t kTooLongToUngroup = 118;
constexpr std::string_view kBlanks = " \t\r\n";

// Rounds up a text of digits, which may hold a ".", in its last digit.
void AddOneToLastDigit(std::string& digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (*digit == '.') continue;
    if (++*digit <= '9') return;
    *digit = '0';
  }
  digits.insert(0, 1, '1');
}

// The shortest digits that read back as a finite magnitude, the first of them not 0 unless the magnitude is, with the
// place of the point counted from their start: 1234.5 is 12345 with the point after 4 digits, 0.05 is 5 with the point
// one before it.
struct ShortestDigits {
  explicit ShortestDigits(double magnitude) {
    std::array<char, 32> buffer;  // "d.ddddddddddddddddde-ddd" at most.
    const std::string_view text(
        buffer.data(), std::to_chars(buffer.begin(), buffer.end(), magnitude, std::chars_format::scientific).ptr);
    const size_t e = text.find('e');
    digits = text.substr(0, e);
    std::erase(digits, '.');
    const std::string_view exponent = text.substr(e + 1);
    int power = 0;
    std::from_chars(exponent.data() + 1, exponent.data() + exponent.size(), power);
    point = (exponent.front() == '-' ? -power : power) + 1;
  }

  // Written out without exponent, with a "." only when a digit follows it.
  std::string Fixed() const {
    if (point <= 0) return "0." + std::string(-point, '0') + digits;
    if (static_cast<size_t>(point) >= digits.size()) return digits + std::string(point - digits.size(), '0');
    return digits.substr(0, point) + '.' + digits.substr(point);
  }

  // Keeps `count` of them at most, rounding a half up, and drops the zeros that end them.
  void KeepSignificant(size_t count) {
    if (digits.size() > count) {
      const bool round_up = digits[count] >= '5';
      digits.resize(count);
      if (round_up) {
        AddOneToLastDigit(digits);
        if (digits.size() > count) ++point;  // 9.99 became 10.0.
      }
    }
    digits.erase(std::max<size_t>(digits.find_last_not_of('0') + 1, 1));
  }

  std::string digits;
  int point = 0;
};

std::string StripThousandSeparators(std::string_view text, char separator) {
  std::string stripped(text);
  if (stripped.size() < kTooLongToUngroup) std::erase(stripped, separator);
  return stripped;
}

}  // namespace

NumberSeparators NumberSeparators::OfUser() { return {GetDecimalSeparator(), GetThousandSeparator()}; }

// Rounds the shortest digits that stand for the number rather than its binary value, so that what the user typed
// comes back without noise and a half goes up as it does on paper.
std::string FormatFixed(double value, int decimals) {
  const LibraryArithmetic arithmetic;
  std::string digits = ShortestDigits(std::fabs(value)).Fixed();
  if (digits.find('.') == std::string::npos) digits += '.';

  const size_t length = digits.find('.') + 1 + decimals;
  const bool round_up = length < digits.size() && digits[length] >= '5';
  digits.resize(length, '0');
  if (round_up) AddOneToLastDigit(digits);
  return digits;
}

std::string FormatNumberDigits(double value, bool percent, const NumberSeparators& separators) {
  if (!std::isfinite(value)) return LoadText(IDS_VALUE_ERROR);

  std::string text = FormatFixed(value, kPlainDecimals);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  if (value < 0 && text != "0") text.insert(0, 1, '-');
  if (percent) text += '%';
  std::replace(text.begin(), text.end(), '.', separators.decimal);
  return text;
}

std::string FormatSignificantDigits(double value, size_t significant_digits, const NumberSeparators& separators) {
  if (!std::isfinite(value)) return LoadText(IDS_VALUE_ERROR);

  const LibraryArithmetic arithmetic;
  ShortestDigits digits(std::fabs(value));
  digits.KeepSignificant(significant_digits);
  std::string text = digits.Fixed();
  if (value < 0) text.insert(0, 1, '-');
  std::replace(text.begin(), text.end(), '.', separators.decimal);
  return text;
}

double ParseLeadingNumber(std::string_view text) {
  const double number = ReadLeadingDecimal(text);
  return std::isfinite(number) && number != 0 ? number : 0;
}

double ScaleByPowerOfTen(double value, int exponent) {
  const LibraryArithmetic arithmetic;
  const double factor = std::pow(10.0, std::abs(exponent));
  return exponent < 0 ? value / factor : value * factor;  // A negative power would not be exact.
}

TypedNumber::TypedNumber(std::string_view text, const NumberSeparators& separators)
    : digits_(StripThousandSeparators(text, separators.thousand)), decimal_separator_(separators.decimal) {
  digits_.erase(digits_.find_last_not_of(kBlanks) + 1);
  digits_.erase(0, digits_.find_first_not_of(kBlanks));
  percentage_ = digits_.ends_with('%');
  if (percentage_) digits_.pop_back();
}

Verdict TypedNumber::Check(int decimal_places) const {
  if (digits_.size() >= kTooManyCharacters) return Verdict::Refuse(IDS_TOO_MANY_DIGITS);

  bool in_fraction = false;
  int decimals = 0;
  for (const char character : std::string_view(digits_).substr(digits_.starts_with('-') ? 1 : 0)) {
    if (character == decimal_separator_) {
      if (in_fraction) return Verdict::Refuse(IDS_SECOND_DECIMAL_SEPARATOR);
      in_fraction = true;
    } else if (character < '0' || character > '9') {
      return Verdict::Refuse(IDS_INVALID_NUMBER_CHARACTER);
    } else if (in_fraction) {
      ++decimals;
    }
  }
  if (decimal_places >= 0 && decimals > decimal_places) return Verdict::Refuse(IDS_TOO_MANY_DECIMALS);
  return Verdict::Accept();
}

double TypedNumber::value() const {
  std::string text = digits_;
  std::replace(text.begin(), text.end(), decimal_separator_, '.');
  return ParseLeadingNumber(text);
}
