#pragma once

#include <string>
#include <string_view>

#include "fielddata/types/verdict.h"

// Numbers as plain texts. Nothing here follows the C locale, which belongs to the browser.

// The characters that part the decimals and group the thousands.
struct NumberSeparators {
  static NumberSeparators OfUser();

  char decimal = '.';
  char thousand = ',';
};

// At most ten decimals, without trailing zeros, exponent or grouping.
std::string FormatNumberDigits(double value, bool percent = false,
                               const NumberSeparators& separators = NumberSeparators::OfUser());

// At most so many significant digits, rounded from the shortest digits that stand for the number, without trailing
// zeros, exponent or grouping.
std::string FormatSignificantDigits(double value, size_t significant_digits,
                                    const NumberSeparators& separators = NumberSeparators::OfUser());

// The magnitude of a finite number with exactly so many decimals, behind a ".".
std::string FormatFixed(double value, int decimals);

// The number that a text begins with, written with "."; 0 when it begins with none.
double ParseLeadingNumber(std::string_view text);

// `value` times ten to the power of `exponent`.
double ScaleByPowerOfTen(double value, int exponent);

// What the user typed for a number, without grouping, outer blanks and percent sign.
class TypedNumber {
 public:
  explicit TypedNumber(std::string_view text, const NumberSeparators& separators = NumberSeparators::OfUser());

  // A negative `decimal_places` allows any number of them.
  Verdict Check(int decimal_places) const;
  double value() const;
  bool is_percentage() const { return percentage_; }

 private:
  std::string digits_;
  char decimal_separator_;
  bool percentage_ = false;
};
