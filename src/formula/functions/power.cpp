#include "formula/functions/power.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>

#include "formula/functions/taylor_coefficients.h"
#include "framework/base/arithmetic_scope.h"

namespace {

constexpr DoubleDouble kLogOfTwo = {0x1.62e42fefa39efp-1, 0x1.abc9e3b39803fp-56};
constexpr double kSquareRootOfTwo = 0x1.6a09e667f3bcdp+0;

// 1/(2n + 1) for n from 0 up: the coefficients of the series of 2 atanh, up to the term that falls below 2^-106 of
// the sum for a mantissa between the square roots of 1/2 and 2.
constexpr DoubleDouble kReciprocalOddNumbers[] = {
    {0x1.0000000000000p+0, 0},
    {0x1.5555555555555p-2, 0x1.5555555555555p-56},
    {0x1.999999999999ap-3, -0x1.999999999999ap-57},
    {0x1.2492492492492p-3, 0x1.2492492492492p-57},
    {0x1.c71c71c71c71cp-4, 0x1.c71c71c71c71cp-58},
    {0x1.745d1745d1746p-4, -0x1.745d1745d1746p-59},
    {0x1.3b13b13b13b14p-4, -0x1.3b13b13b13b14p-58},
    {0x1.1111111111111p-4, 0x1.1111111111111p-60},
    {0x1.e1e1e1e1e1e1ep-5, 0x1.e1e1e1e1e1e1ep-61},
    {0x1.af286bca1af28p-5, 0x1.af286bca1af28p-59},
    {0x1.8618618618618p-5, 0x1.8618618618618p-59},
    {0x1.642c8590b2164p-5, 0x1.642c8590b2164p-60},
    {0x1.47ae147ae147bp-5, -0x1.eb851eb851eb8p-61},
    {0x1.2f684bda12f68p-5, 0x1.2f684bda12f68p-59},
    {0x1.1a7b9611a7b96p-5, 0x1.1a7b9611a7b96p-61},
    {0x1.0842108421084p-5, 0x1.0842108421084p-60},
    {0x1.f07c1f07c1f08p-6, -0x1.f07c1f07c1f08p-61},
    {0x1.d41d41d41d41dp-6, 0x1.0750750750750p-60},
    {0x1.bacf914c1bad0p-6, -0x1.bacf914c1bad0p-60},
    {0x1.a41a41a41a41ap-6, 0x1.0690690690690p-60},
    {0x1.8f9c18f9c18fap-6, -0x1.f3831f3831f38p-61},
    {0x1.7d05f417d05f4p-6, 0x1.7d05f417d05f4p-62},
};

// The last term of the exponential's series that counts within half of ln 2 of 0.
constexpr int kLastExponentialTerm = 24;

constexpr int kLargestExponent = 1023;
constexpr int kSmallestExponent = -1022;

// Powers of e beyond these are too large for a double, or round to 0.
constexpr double kOverflowingPower = 710;
constexpr double kVanishingPower = -746;
// e to a power smaller than this in size rounds to 1.
constexpr double kNegligiblePower = 0x1p-60;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// e to that power, which lies between the two limits above.
double Exponential(DoubleDouble power) {
  const double doublings = std::floor(power.high / kLogOfTwo.high + 0.5);
  const DoubleDouble rest = power - DoubleDouble{doublings} * kLogOfTwo;  // Within half of ln 2 of 0.
  DoubleDouble sum;
  for (int n = kLastExponentialTerm; n >= 0; --n) sum = kReciprocalFactorials[n] + rest * sum;

  // The sum lies between 0.7 and 1.5, so scaling it is exact unless the result falls below the normal range. There
  // the product is rounded to its fewer digits once, when it is stored, on either width, and stays within a unit in
  // its last place.
  const int exponent = static_cast<int>(doublings);
  if (exponent > kLargestExponent) return sum.high * 2 * PowerOfTwo(exponent - 1);
  if (exponent < kSmallestExponent) {
    return sum.high * PowerOfTwo(exponent - kSmallestExponent) * PowerOfTwo(kSmallestExponent);
  }
  return sum.high * PowerOfTwo(exponent);
}

double PowerOfPositive(double base, double exponent) {
  const DoubleDouble logarithm = Logarithm(base);
  const double estimate = exponent * logarithm.high;
  if (estimate >= kOverflowingPower) return kInfinity;
  if (estimate <= kVanishingPower) return 0;
  if (std::fabs(estimate) < kNegligiblePower) return 1;
  // The exponent is now below 2^64 in size, since no logarithm but that of 1 is smaller than 2^-54, so splitting it
  // into halves cannot overflow.
  return Exponential(DoubleDouble{exponent} * logarithm);
}

bool IsOdd(double whole_number) {
  constexpr double kFirstWithoutOnes = 0x1p53;  // All doubles from here on are even.
  return std::fabs(whole_number) < kFirstWithoutOnes && std::floor(whole_number / 2) * 2 != whole_number;
}

}  // namespace

DoubleDouble Logarithm(double x) {
  const BinaryNumber number(x);
  int exponent = number.exponent;
  double mantissa = number.significand;
  if (mantissa > kSquareRootOfTwo) {
    mantissa /= 2;
    ++exponent;
  }

  // ln m = 2 atanh(s) = 2 (s + s^3/3 + s^5/5 + ...), where s = (m - 1) / (m + 1) is at most 0.18 in size.
  const DoubleDouble ratio = DoubleDouble{mantissa - 1} / ExactSum(mantissa, 1);  // m - 1 is exact.
  const DoubleDouble square = ratio * ratio;
  DoubleDouble sum;
  for (int n = std::size(kReciprocalOddNumbers) - 1; n >= 0; --n) sum = kReciprocalOddNumbers[n] + square * sum;
  const DoubleDouble product = ratio * sum;
  return DoubleDouble{static_cast<double>(exponent)} * kLogOfTwo + DoubleDouble{2 * product.high, 2 * product.low};
}

double Power(double base, double exponent) {
  if (exponent == 0 || base == 1) return 1;
  if (std::isnan(base) || std::isnan(exponent)) return base + exponent;
  const double size = std::fabs(base);
  if (std::isinf(exponent)) {
    if (size == 1) return 1;
    return (size > 1) == (exponent > 0) ? kInfinity : 0;
  }
  const bool whole = std::floor(exponent) == exponent;
  if (base < 0 && !whole) return std::numeric_limits<double>::quiet_NaN();
  const double sign = std::signbit(base) && whole && IsOdd(exponent) ? -1 : 1;
  if (size == 0) return sign * (exponent < 0 ? kInfinity : 0);
  if (std::isinf(size)) return sign * (exponent < 0 ? 0 : kInfinity);
  return sign * AsStored(PowerOfPositive(size, exponent));
}
