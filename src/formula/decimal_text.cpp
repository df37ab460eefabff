/*
 * Converts between doubles and the decimal text of formulas. Writing relies on reading to check
 * itself: 15 significant digits are kept if they read back as the same double, otherwise 17 are
 * used. Signs are handled apart from the digits in both directions.
 */
#include "formula/decimal_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "framework/base/arithmetic_scope.h"
#include "framework/base/text.h"

namespace {

// For a number that no double holds: whether it is too large, as opposed to too small.
bool IsHuge(std::string_view number) {
  constexpr double kFarOut = 1e9;
  const std::string_view digits = number.substr(0, number.find_first_of("eE"));
  const double point = std::min(digits.find('.'), digits.size());
  double exponent = 0;
  if (digits.size() < number.size()) {
    const std::string_view written = number.substr(digits.size() + 1);
    for (const char c : written.substr(written.find_first_not_of("+-"))) {
      exponent = std::min(exponent * 10 + (c - '0'), kFarOut);
    }
    if (written.front() == '-') exponent = -exponent;
  }
  // The decimal magnitude, counted from the first nonzero digit. "123.4e400" gives 3 - 0 + 400, so
  // it is too large; "0.001e-400" gives 1 - 4 - 400, so it is too small.
  return point - digits.find_first_not_of("0.") + exponent > 0;
}

struct Scientific {
  std::string digits;  // Without trailing zeros; the point stands after the first.
  int exponent;
};

Scientific ToScientific(double number) {
  char text[32] = {};
  for (const int significant : {15, 17}) {
    *std::to_chars(text, std::end(text) - 1, number, std::chars_format::scientific, significant - 1).ptr = '\0';
    if (ReadLeadingDecimal(text) == number) break;
  }
  std::string digits(text, std::ranges::find(text, 'e'));
  const int exponent = std::atoi(text + digits.size() + 1);
  digits.erase(1, 1);
  digits.erase(digits.find_last_not_of('0') + 1);
  return {digits, exponent};
}

}  // namespace

double ReadLeadingDecimal(std::string_view text) {
  const LibraryArithmetic arithmetic;
  text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  if (text.substr(0, 1).find_first_of("0123456789.") != 0) return 0;  // Keeps "nan" and "inf" out.

  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error == std::errc::result_out_of_range) number = IsHuge({text.data(), end}) ? HUGE_VAL : 0;
  return negative ? -number : number;
}

std::string FormulaNumberText(double number) {
  const LibraryArithmetic arithmetic;
  if (number == 0) return "0";
  if (number < 0) return "-" + FormulaNumberText(-number);
  // NaN ends up here too. The text exceeds every double, so it reads back as infinity.
  if (!std::isfinite(number)) return "1.e+999";

  auto [digits, exponent] = ToScientific(number);
  if (number < 0.1 || number >= 1e20) return digits.insert(1, ".") + PrintText("e%+04d", exponent);
  // Only exponent -1 gets this far, so no zeros are needed after the point: 0.25 has the digits
  // "25".
  if (exponent < 0) return "0." + digits;
  // 1200 has the digits "12" and exponent 3, so it is padded to four digits; 12.5 has "125" and
  // exponent 1, so the point goes after two.
  const size_t whole_digits = exponent + 1;
  if (digits.size() > whole_digits) return digits.insert(whole_digits, ".");
  digits.resize(whole_digits, '0');
  return digits;
}
