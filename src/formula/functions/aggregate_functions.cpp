/*
 * Computes sums, averages, extremes, variances and standard deviations over arguments and the
 * cells of ranges. The constructor of Statistics gathers all the running totals in one pass, and
 * each public function then reads the result it needs from such an object.
 */
#include "formula/functions/aggregate_functions.h"

#include <algorithm>
#include <cmath>

#include "formula/formula_owner.h"
#include "formula/functions/math_functions.h"

namespace {

class Statistics {
 public:
  explicit Statistics(const FormulaCall& call) {
    // From the last argument to the first: the order shows in the last digits of a sum.
    for (auto argument = call.arguments.rbegin(); argument != call.arguments.rend(); ++argument) {
      if (IsRangeValue(*argument)) {
        call.owner.ForEachCell(ValueAsRange(*argument), [&](uint16_t id) { Add(call.owner.GetValue(id)); });
      } else {
        Add(*argument);
      }
    }
  }

  FORMULA_VALUE sum() const { return Result(sum_); }
  FORMULA_VALUE average() const { return Result(sum_ / count_); }
  FORMULA_VALUE largest() const { return Result(largest_); }
  FORMULA_VALUE smallest() const { return Result(smallest_); }
  // Needs no second pass for the mean. For 1, 2 and 3 it gives (3 * 14 - 6 * 6) / (3 * 3) = 6 / 9.
  FORMULA_VALUE variance() const { return Result((count_ * sum_of_squares_ - sum_ * sum_) / (count_ * count_)); }

 private:
  void Add(const FORMULA_VALUE& value) {
    if (IsErrorValue(value)) {
      // The walk goes on, but this flag turns whichever result is asked for into an error with the
      // default code; the value's own code is not kept.
      failed_ = true;
      return;
    }
    const double number = ValueAsNumber(value);
    ++count_;
    sum_ += number;
    sum_of_squares_ += number * number;
    largest_ = std::max(largest_, number);
    smallest_ = std::min(smallest_, number);
  }

  FORMULA_VALUE Result(double number) const { return failed_ ? FORMULA_VALUE::Error() : FORMULA_VALUE::Number(number); }

  // A double, so that the divisions and the squared count are done in floating point.
  double count_ = 0;
  double sum_ = 0;
  double sum_of_squares_ = 0;
  // The extremes start at opposite infinities, so the first ordinary number replaces both.
  double largest_ = -HUGE_VAL;
  double smallest_ = HUGE_VAL;
  bool failed_ = false;
};

}  // namespace

FORMULA_VALUE SumOfValues(const FormulaCall& call) { return Statistics(call).sum(); }

FORMULA_VALUE AverageOfValues(const FormulaCall& call) { return Statistics(call).average(); }

FORMULA_VALUE LargestOfValues(const FormulaCall& call) { return Statistics(call).largest(); }

FORMULA_VALUE SmallestOfValues(const FormulaCall& call) { return Statistics(call).smallest(); }

FORMULA_VALUE VarianceOfValues(const FormulaCall& call) { return Statistics(call).variance(); }

FORMULA_VALUE StandardDeviationOfValues(const FormulaCall& call) {
  const FORMULA_VALUE variance = VarianceOfValues(call);
  // An error is passed on as it is, since its union holds a code and not a number.
  return IsErrorValue(variance) ? variance : SquareRoot(variance.number);
}
