#pragma once

#include "formula/functions/formula_call.h"

// Over the arguments and every cell of the ranges among them. One cell in error makes the result an error.

FORMULA_VALUE SumOfValues(const FormulaCall& call);
FORMULA_VALUE AverageOfValues(const FormulaCall& call);
FORMULA_VALUE LargestOfValues(const FormulaCall& call);
FORMULA_VALUE SmallestOfValues(const FormulaCall& call);

// Of the whole population, not of a sample.
FORMULA_VALUE VarianceOfValues(const FormulaCall& call);
FORMULA_VALUE StandardDeviationOfValues(const FormulaCall& call);
