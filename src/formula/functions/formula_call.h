#pragma once

#include <array>
#include <cmath>
#include <span>
#include <string_view>

#include "formula/decimal_text.h"
#include "formula/formula_value.h"
#include "resources/formula_ids.h"

class FormulaOwner;

// Texts are cut to this length while a formula is evaluated.
inline constexpr size_t kLongestFormulaText = 500;
using FormulaTextBuffer = std::array<char, kLongestFormulaText + 1>;

inline constexpr FORMULA_VALUE kDivisionByZeroError = FORMULA_VALUE::Error(FORMULA_VALUE::kDivisionByZero);
inline constexpr FORMULA_VALUE kInvalidArgumentError = FORMULA_VALUE::Error(FORMULA_VALUE::kInvalidArgument);
inline constexpr FORMULA_VALUE kOverflowError = FORMULA_VALUE::Error(IDS_FORMULA_OVERFLOW);

// Whether an intermediate has left the range of a double: infinite, or no number at all. The evaluator reports a result
// like that as an overflow; a function reports such an intermediate itself, before a min, a divisor, a power or a test
// of its sign can turn it back into a plain number.
inline bool LeftDoubleRange(double intermediate) { return !std::isfinite(intermediate); }

// What an operator or a function works on.
struct FormulaCall {
  std::span<const FORMULA_VALUE> arguments;  // In the order written, and as many as it takes.
  const FormulaOwner& owner;
  FormulaTextBuffer& result_text;  // Room for a text that it makes.
};

// A range keeps its packed cell ids in the place of the number.
constexpr FORMULA_VALUE MakeRangeValue(CellRange range) {
  return {.kind = FORMULA_VALUE::Kind::Range, .number = static_cast<double>(range)};
}
constexpr CellRange ValueAsRange(const FORMULA_VALUE& value) { return static_cast<CellRange>(value.number); }

constexpr bool IsErrorValue(const FORMULA_VALUE& value) { return value.kind == FORMULA_VALUE::Kind::Error; }
constexpr bool IsTextValue(const FORMULA_VALUE& value) { return value.kind == FORMULA_VALUE::Kind::Text; }
constexpr bool IsRangeValue(const FORMULA_VALUE& value) { return value.kind == FORMULA_VALUE::Kind::Range; }

// Not for an error.
inline double ValueAsNumber(const FORMULA_VALUE& value) {
  return IsTextValue(value) ? ReadLeadingDecimal(value.text) : value.number;
}

inline std::string_view ValueAsText(const FORMULA_VALUE& value) { return IsTextValue(value) ? value.text : ""; }
