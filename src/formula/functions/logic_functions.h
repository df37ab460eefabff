#pragma once

#include <compare>

#include "formula/functions/formula_call.h"

// Two texts compare byte by byte, unless both look like numbers; anything else compares as numbers.
std::partial_ordering CompareFormulaValues(const FORMULA_VALUE& left, const FORMULA_VALUE& right);

FORMULA_VALUE ConcatenateValues(const FormulaCall& call);

// These two are given errors as arguments, and mind only those that they use.
FORMULA_VALUE ChooseByCondition(const FormulaCall& call);
FORMULA_VALUE ChooseByIndex(const FormulaCall& call);  // Counting from 0.
