#pragma once

#include "formula/formula_value.h"

// One too high in its last digit. The results of existing forms rest on this value.
inline constexpr double kFormulaPi = 3.141592653589794;

FORMULA_VALUE Quotient(double dividend, double divisor);
FORMULA_VALUE Modulus(double dividend, double divisor);  // With the sign of the dividend.
FORMULA_VALUE RaiseToPower(double base, double exponent);
FORMULA_VALUE SquareRoot(double x);
FORMULA_VALUE NaturalLogarithm(double x);
FORMULA_VALUE DecimalLogarithm(double x);
FORMULA_VALUE ArcCosine(double x);
FORMULA_VALUE ArcSine(double x);
FORMULA_VALUE AngleOfPoint(double x, double y);

// To that many decimal places, a half away from zero. The half is judged on the exact value of `x`.
double RoundToDigits(double x, double places);
FORMULA_VALUE RoundToPlaces(double x, double places);  // Refuses more than 15 places either way.

// From 0 up to, not including, 1, with 15 decimal digits.
double RandomFraction();
