#include "formula/exact_arithmetic.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "formula/functions/double_double.h"

namespace {

constexpr int kLastSubnormalBit = -1074;  // The power of two of the smallest subnormal.
constexpr double kSmallestSubnormal = 0x1p-1074;
constexpr double kTwoToTheFractionBits = 0x1p52;

// The subnormal (or 0, or the smallest normal) nearest to an exact result that is below the normal range. The result
// is `approximation` times 2 to `exponent`, where `approximation` lies in [0.5, 4) and is the exact value rounded to 53
// bits; what that rounding took off has the sign of `rest`.
double RoundToSubnormal(double approximation, double rest, int exponent, bool negative) {
  constexpr int kNothingLeft = -3;  // From here on the result is below half of the smallest subnormal.
  const int shift = exponent - kLastSubnormalBit;
  double units = 0;
  if (shift > kNothingLeft) {
    const double counted = approximation * PowerOfTwo(shift);           // In smallest subnormals; exact.
    units = (counted + kTwoToTheFractionBits) - kTwoToTheFractionBits;  // The nearest whole number, a half to even.
    // A half in the approximation may stand for a little more or less.
    const double excess = counted - units;
    if (excess == 0.5 && rest > 0) ++units;
    if (excess == -0.5 && rest < 0) --units;
  }
  const double magnitude = units * kSmallestSubnormal;  // Exact: a whole number of them.
  return negative ? -magnitude : magnitude;
}

}  // namespace

double MultiplyDoubles(double a, double b) {
  const double product = a * b;
  // Normal, infinite or not a number, or 0 because a factor is.
  if (!(std::fabs(product) < DBL_MIN) || a == 0 || b == 0) return product;

  const BinaryNumber x(std::fabs(a));
  const BinaryNumber y(std::fabs(b));
  const double approximation = x.significand * y.significand;
  return RoundToSubnormal(approximation, ProductError(x.significand, y.significand), x.exponent + y.exponent,
                          std::signbit(a) != std::signbit(b));
}

double DivideDoubles(double dividend, double divisor) {
  const double quotient = dividend / divisor;
  if (!(std::fabs(quotient) < DBL_MIN) || dividend == 0 || std::isinf(divisor)) return quotient;

  const BinaryNumber x(std::fabs(dividend));
  const BinaryNumber y(std::fabs(divisor));
  const double approximation = x.significand / y.significand;
  // Exact, and so is its sign: on that side of the approximation lies the quotient.
  const double remainder = (x.significand - approximation * y.significand) - ProductError(approximation, y.significand);
  return RoundToSubnormal(approximation, remainder, x.exponent - y.exponent,
                          std::signbit(dividend) != std::signbit(divisor));
}
