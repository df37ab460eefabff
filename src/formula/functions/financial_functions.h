#pragma once

#include "formula/formula_value.h"

// A rate is a fraction for each period, and a term is a number of periods.

FORMULA_VALUE CompoundingTerm(double rate, double future_value, double present_value);
FORMULA_VALUE CompoundingRate(double future_value, double present_value, double term);

// Of equal payments at the end of each period.
FORMULA_VALUE AnnuityFutureValue(double payment, double rate, double term);
FORMULA_VALUE AnnuityPresentValue(double payment, double rate, double term);
FORMULA_VALUE AnnuityPayment(double principal, double rate, double term);
FORMULA_VALUE AnnuityTerm(double payment, double rate, double future_value);

// Of one period.
FORMULA_VALUE StraightLineDepreciation(double cost, double salvage, double life);
FORMULA_VALUE DoubleDecliningDepreciation(double cost, double salvage, double life, double period);
FORMULA_VALUE SumOfYearsDepreciation(double cost, double salvage, double life, double period);
