#include "formula/functions/financial_functions.h"

#include <algorithm>
#include <cmath>

#include "formula/functions/formula_call.h"
#include "formula/functions/math_functions.h"
#include "formula/functions/power.h"

namespace {

constexpr double kMostPeriodsToStepThrough = 65535;

bool CanDepreciate(double cost, double salvage, double life, double period) {
  return period >= 1 && life >= period && salvage >= 0 && cost >= salvage;
}

// Twice the straight-line share of the book value, but not more than may still be taken. A share too large for a
// number would take all of that, so it is an overflow.
FORMULA_VALUE DecliningShare(double book, double life, double most) {
  const double share = 2 * book / life;
  return LeftDoubleRange(share) ? kOverflowError : FORMULA_VALUE::Number(std::min(share, most));
}

// The periods in which an amount grows by that factor.
FORMULA_VALUE PeriodsToGrow(double factor, double rate) {
  if (LeftDoubleRange(factor)) return kOverflowError;  // Of either sign: a negative one would read as out of range.
  if (factor <= 0 || 1 + rate <= 0) return kInvalidArgumentError;
  // A rate too small to change 1 leaves a logarithm of 0, and the quotient is what a division by 0 gives.
  const DoubleDouble growth = Logarithm(1 + rate);
  const DoubleDouble periods = Logarithm(factor);
  return FORMULA_VALUE::Number(growth.high == 0 ? periods.high / growth.high : (periods / growth).high);
}

}  // namespace

FORMULA_VALUE CompoundingTerm(double rate, double future_value, double present_value) {
  if (future_value == present_value) return FORMULA_VALUE::Number(0);
  if (present_value == 0 || rate == 0) return kInvalidArgumentError;
  return PeriodsToGrow(future_value / present_value, rate);
}

FORMULA_VALUE CompoundingRate(double future_value, double present_value, double term) {
  if (term <= 0) return kInvalidArgumentError;
  if (present_value == 0) return kDivisionByZeroError;
  const double exponent = 1 / term;
  if (LeftDoubleRange(exponent)) return kOverflowError;  // A power of it would be 0 or 1.
  return FORMULA_VALUE::Number(Power(future_value / present_value, exponent) - 1);
}

FORMULA_VALUE AnnuityFutureValue(double payment, double rate, double term) {
  if (rate == 0) return FORMULA_VALUE::Number(payment * term);
  if (rate <= -1 || term < 1) return kInvalidArgumentError;
  return FORMULA_VALUE::Number(payment * (Power(1 + rate, term) - 1) / rate);
}

FORMULA_VALUE AnnuityPresentValue(double payment, double rate, double term) {
  if (rate <= -1 || term <= 0) return kInvalidArgumentError;
  return Quotient(payment * (1 - Power(1 + rate, -term)), rate);
}

FORMULA_VALUE AnnuityPayment(double principal, double rate, double term) {
  if (rate <= -1 || term <= 0) return kInvalidArgumentError;
  const double growth = Power(1 + rate, -term);
  const double interest = principal * rate;
  // As a divisor, a power too large for a number would make the payment 0; over a divisor of 0, too large an interest
  // would be a division by zero.
  if (LeftDoubleRange(growth) || LeftDoubleRange(interest)) return kOverflowError;
  return Quotient(interest, 1 - growth);
}

FORMULA_VALUE AnnuityTerm(double payment, double rate, double future_value) {
  if (rate == 0 || payment == 0) return kDivisionByZeroError;
  return PeriodsToGrow(1 + future_value * rate / payment, rate);
}

FORMULA_VALUE StraightLineDepreciation(double cost, double salvage, double life) {
  return life == 0 ? kInvalidArgumentError : FORMULA_VALUE::Number((cost - salvage) / life);
}

FORMULA_VALUE DoubleDecliningDepreciation(double cost, double salvage, double life, double period) {
  if (!CanDepreciate(cost, salvage, life, period)) return kInvalidArgumentError;
  if (period > kMostPeriodsToStepThrough) {
    const double book = std::max(cost * std::exp((std::floor(period) - 1) * std::log1p(-2 / life)), salvage);
    return DecliningShare(book, life, book - salvage);
  }

  double book = cost;
  double left = cost - salvage;
  FORMULA_VALUE depreciation = FORMULA_VALUE::Number(0);
  for (int step = 1; step <= period; ++step) {
    depreciation = DecliningShare(book, life, left);
    if (IsErrorValue(depreciation)) break;
    left -= depreciation.number;
    book -= depreciation.number;
  }
  return depreciation;
}

FORMULA_VALUE SumOfYearsDepreciation(double cost, double salvage, double life, double period) {
  if (!CanDepreciate(cost, salvage, life, period)) return kInvalidArgumentError;
  const double digits_of_years = (life + 1) * life * 0.5;
  if (LeftDoubleRange(digits_of_years)) return kOverflowError;  // As a divisor, it would make the share 0.
  return FORMULA_VALUE::Number((cost - salvage) * (life - period + 1) / digits_of_years);
}
