/*
 * Implements the elementary numeric functions, turning arguments outside a function's domain into
 * error values. RoundToPlaces only limits the places and leaves the work to RoundToDigits, which
 * needs the exact error of a product to judge a half. RandomFraction is the one function here that
 * keeps state between calls.
 */
#include "formula/functions/math_functions.h"

#include <windows.h>

#include <cmath>
#include <random>

#include "formula/exact_arithmetic.h"
#include "formula/functions/double_double.h"
#include "formula/functions/formula_call.h"
#include "formula/functions/power.h"

FORMULA_VALUE Quotient(double dividend, double divisor) {
  return divisor == 0 ? kDivisionByZeroError : FORMULA_VALUE::Number(DivideDoubles(dividend, divisor));
}

FORMULA_VALUE Modulus(double dividend, double divisor) {
  if (divisor == 0) return kDivisionByZeroError;
  // Cutting the quotient towards zero gives the result the dividend's sign: -7 and 3 give -7 - 3 *
  // -2 = -1.
  return FORMULA_VALUE::Number(dividend - divisor * std::trunc(dividend / divisor));
}

FORMULA_VALUE RaiseToPower(double base, double exponent) {
  const double power = Power(base, exponent);
  // -8 to the power 0.5 is NaN and ends here, while 0 to the power -1 is infinite and gets the
  // error below.
  if (std::isnan(power)) return FORMULA_VALUE::Error(FORMULA_VALUE::kPowerUndefined);
  if (std::isinf(power)) return FORMULA_VALUE::Error(FORMULA_VALUE::kPowerOutOfRange);
  return FORMULA_VALUE::Number(power);
}

FORMULA_VALUE SquareRoot(double x) { return x < 0 ? kInvalidArgumentError : FORMULA_VALUE::Number(std::sqrt(x)); }

// Zero is refused too, since its logarithm is minus infinity.
FORMULA_VALUE NaturalLogarithm(double x) { return x <= 0 ? kInvalidArgumentError : FORMULA_VALUE::Number(std::log(x)); }

FORMULA_VALUE DecimalLogarithm(double x) {
  return x <= 0 ? kInvalidArgumentError : FORMULA_VALUE::Number(std::log10(x));
}

FORMULA_VALUE ArcCosine(double x) {
  return std::fabs(x) > 1 ? kInvalidArgumentError : FORMULA_VALUE::Number(std::acos(x));
}

FORMULA_VALUE ArcSine(double x) {
  return std::fabs(x) > 1 ? kInvalidArgumentError : FORMULA_VALUE::Number(std::asin(x));
}

FORMULA_VALUE AngleOfPoint(double x, double y) {
  // The formula gives x first but atan2 takes y first, so 0 and 1 give a quarter turn.
  return x == 0 && y == 0 ? kInvalidArgumentError : FORMULA_VALUE::Number(std::atan2(y, x));
}

double RoundToDigits(double x, double places) {
  const double size = std::fabs(x);
  const double scale = std::pow(10.0, std::fabs(places));  // Exact, which a negative power of ten is not.
  const double scaled = places < 0 ? size / scale : size * scale;
  if (scaled >= 0x1p52) return x;  // It has no digits that far down.

  double whole = std::floor(scaled);
  const double fraction = scaled - whole;
  if (fraction == 0.5) {
    // Scaling may have rounded up to the half: 2.675 is stored a little lower, yet a hundred times it gives 267.5.
    const double excess = places < 0 ? size - scaled * scale - ProductError(scaled, scale) : ProductError(size, scale);
    // For 2.675 to two places the excess is negative, so 267 stays and the result is 2.67. For 2.5
    // to none it is 0, and 2 becomes 3.
    if (excess >= 0) ++whole;
  } else if (fraction > 0.5) {
    ++whole;
  }
  // The work was done on the size alone, so -2.5 becomes -3, the mirror of 2.5.
  return std::copysign(places < 0 ? whole * scale : whole / scale, x);
}

FORMULA_VALUE RoundToPlaces(double x, double places) {
  return std::fabs(places) > 15 ? kInvalidArgumentError : FORMULA_VALUE::Number(RoundToDigits(x, places));
}

double RandomFraction() {
  constexpr uint64_t kSteps = 1'000'000'000'000'000;
  // Our own generator: the C library's belongs to the browser as well.
  static std::mt19937_64 generator(uint64_t{GetTickCount()} << 32 | GetCurrentProcessId());
  // The remainder is below 10^15, which a double holds exactly, so the largest result is
  // 0.999999999999999 and never 1.
  return static_cast<double>(generator() % kSteps) / kSteps;
}
