#pragma once

#include <bit>
#include <cstdint>
#include <utility>

// A number carried as the unrounded sum of two doubles, the low one below the last digit of the high one: about 106
// bits, enough to compute a function whose result is then rounded to a double only once. Every step is a plain double
// operation rounded to nearest, so it gives the same bits with SSE and with x87 at 53-bit precision, as long as no
// value leaves the normal range of a double (the x87's wider exponent would keep what SSE loses there). Callers keep
// their values in that range.
struct DoubleDouble {
  double high = 0;
  double low = 0;
};

// Two parts of 26 bits each, whose products are exact. `x` must be below about 1E300, or the scaling overflows.
inline std::pair<double, double> SplitInHalves(double x) {
  const double scaled = x * (0x1p27 + 1);
  const double high = scaled - (scaled - x);
  return {high, x - high};
}

// What rounding took off the product: the exact one is `a * b` plus this.
inline double ProductError(double a, double b) {
  const auto [a_high, a_low] = SplitInHalves(a);
  const auto [b_high, b_low] = SplitInHalves(b);
  return a_high * b_high - a * b + a_high * b_low + a_low * b_high + a_low * b_low;
}

inline DoubleDouble ExactProduct(double a, double b) { return {a * b, ProductError(a, b)}; }

inline DoubleDouble ExactSum(double a, double b) {
  const double sum = a + b;
  const double b_part = sum - a;
  return {sum, (a - (sum - b_part)) + (b - b_part)};
}

// The same when `a` is 0 or not smaller than `b` in size.
inline DoubleDouble ExactSumOfOrdered(double a, double b) {
  const double sum = a + b;
  return {sum, b - (sum - a)};
}

inline DoubleDouble operator-(DoubleDouble x) { return {-x.high, -x.low}; }

inline DoubleDouble operator+(DoubleDouble a, DoubleDouble b) {
  const DoubleDouble high = ExactSum(a.high, b.high);
  const DoubleDouble low = ExactSum(a.low, b.low);
  const DoubleDouble sum = ExactSumOfOrdered(high.high, high.low + low.high);
  return ExactSumOfOrdered(sum.high, sum.low + low.low);
}

inline DoubleDouble operator-(DoubleDouble a, DoubleDouble b) { return a + -b; }

inline DoubleDouble operator*(DoubleDouble a, DoubleDouble b) {
  const DoubleDouble product = ExactProduct(a.high, b.high);
  return ExactSumOfOrdered(product.high, product.low + (a.high * b.low + a.low * b.high));
}

// Long division, a double of the quotient at a time.
inline DoubleDouble operator/(DoubleDouble a, DoubleDouble b) {
  const double first = a.high / b.high;
  const DoubleDouble rest = a - b * DoubleDouble{first};
  const double second = rest.high / b.high;
  const DoubleDouble last = rest - b * DoubleDouble{second};
  return ExactSumOfOrdered(first, second) + DoubleDouble{last.high / b.high};
}

// 2 to that power, which must lie in the normal range of a double.
inline double PowerOfTwo(int exponent) {
  constexpr int kExponentBias = 1023;
  constexpr int kMantissaBits = 52;
  return std::bit_cast<double>(static_cast<uint64_t>(exponent + kExponentBias) << kMantissaBits);
}

// A finite magnitude other than 0 as a significand in [1, 2) times 2 to a power, read from its bits.
struct BinaryNumber {
  explicit BinaryNumber(double magnitude) {
    constexpr int kExponentBias = 1023;
    constexpr int kMantissaBits = 52;
    constexpr int kSubnormalScale = 54;  // Makes every subnormal normal.
    constexpr uint64_t kMantissaMask = (uint64_t{1} << kMantissaBits) - 1;
    uint64_t bits = std::bit_cast<uint64_t>(magnitude);
    int biased = static_cast<int>(bits >> kMantissaBits);
    if (biased == 0) {
      bits = std::bit_cast<uint64_t>(magnitude * PowerOfTwo(kSubnormalScale));
      biased = static_cast<int>(bits >> kMantissaBits) - kSubnormalScale;
    }
    significand = std::bit_cast<double>((bits & kMantissaMask) | uint64_t{kExponentBias} << kMantissaBits);
    exponent = biased - kExponentBias;
  }

  double significand;
  int exponent;
};
