#include "formula/functions/circular_functions.h"

#include <cmath>

#include "formula/functions/angle_reduction.h"
#include "formula/functions/taylor_coefficients.h"

namespace {

// Below it, x - x^3/6 and x + x^3/3 round to x, and 1 - x^2/2 to 1. The squares of the smallest angles would fall
// below the normal range, where the two widths round differently.
constexpr double kNegligibleAngle = 0x1p-27;

// The last terms that the series need within an eighth of a turn, where they are below 2^-106 of the sum.
constexpr int kLastSineTerm = 29;
constexpr int kLastCosineTerm = 30;

// The sum of the terms (-1)^k x^2k / (first + 2k)! up to the last, given x^2.
DoubleDouble AlternatingSeries(DoubleDouble square, int first, int last) {
  DoubleDouble sum;
  for (int n = last; n >= first; n -= 2) {
    const DoubleDouble term = kReciprocalFactorials[n];
    sum = ((n - first) % 4 == 0 ? term : -term) + square * sum;
  }
  return sum;
}

DoubleDouble SineOfRest(DoubleDouble rest) { return rest * AlternatingSeries(rest * rest, 1, kLastSineTerm); }

DoubleDouble CosineOfRest(DoubleDouble rest) { return AlternatingSeries(rest * rest, 0, kLastCosineTerm); }

// The sine of the rest of an angle that many quarter turns further on.
double SineOfTurnedRest(int quarter_turns, DoubleDouble rest) {
  const DoubleDouble sine = quarter_turns % 2 == 0 ? SineOfRest(rest) : CosineOfRest(rest);
  return quarter_turns % kQuarterTurnsInATurn < 2 ? sine.high : -sine.high;
}

}  // namespace

double Sine(double radians) {
  if (!std::isfinite(radians)) return radians - radians;
  if (std::fabs(radians) < kNegligibleAngle) return radians;
  const auto [quarter_turns, rest] = ReduceAngle(radians);
  return SineOfTurnedRest(quarter_turns, rest);
}

double Cosine(double radians) {
  if (!std::isfinite(radians)) return radians - radians;
  if (std::fabs(radians) < kNegligibleAngle) return 1;
  const auto [quarter_turns, rest] = ReduceAngle(radians);
  return SineOfTurnedRest(quarter_turns + 1, rest);
}
double Tangent(double radians) {
  if (!std::isfinite(radians)) return radians - radians;
  if (std::fabs(radians) < kNegligibleAngle) return radians;
  const auto [quarter_turns, rest] = ReduceAngle(radians);
  const DoubleDouble sine = SineOfRest(rest);
  const DoubleDouble cosine = CosineOfRest(rest);
  return quarter_turns % 2 == 0 ? (sine / cosine).high : -(cosine / sine).high;
}
