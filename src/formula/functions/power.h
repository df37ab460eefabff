#pragma once

#include "formula/functions/double_double.h"

// `base` to the power `exponent`: the double nearest the true value for all finite arguments (the error before the
// last rounding is about 2^-100 of it), and the same bits on every width. Special cases are those of the C standard:
// 0 to a negative power is infinity, and a negative base to a power that is not whole is NaN.
double Power(double base, double exponent);

// The natural logarithm of a positive finite number, to about 106 bits.
DoubleDouble Logarithm(double x);
