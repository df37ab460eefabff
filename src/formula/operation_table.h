#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "formula/formula_set.h"
#include "formula/functions/formula_call.h"

// An operator or a built-in function: how it is written, stored, checked and carried out.
struct FormulaOperation {
  enum class Notation { Prefix, Infix, Function };

  // What the compiler demands of the operands.
  enum class TypeRule {
    Anything,
    PrefixNumber,
    InfixNumbers,
    Comparison,
    Numbers,
    NumbersOrRanges,
    Extreme,  // As the one before, but the result has no particular type.
    Texts,
    Choose,
    If,
  };

  enum class Errors {
    Propagate,  // It does not run when an operand is an error; the leftmost such error is its result.
    Inspect,
  };

  bool Takes(int count) const { return parameters == FORMULA_SET::kAnyParameters ? count > 0 : count == parameters; }

  uint16_t code;
  const char* name;  // A function's includes its "(".
  short parameters;
  TypeRule type_rule;
  FORMULA_VALUE (*run)(const FormulaCall&);
  Errors errors = Errors::Propagate;
  Notation notation = Notation::Function;
  int precedence = 0;  // Of an operator; the higher binds tighter.
};

// The plain bracket, then the named functions. Their indices are part of the formula set's interface.
std::span<const FormulaOperation> GetFormulaFunctions();

// Each answers null when there is none.
const FormulaOperation* FindFormulaOperation(uint16_t code);
const FormulaOperation* MatchFormulaFunction(std::string_view text);  // The one whose name starts the text.
const FormulaOperation* MatchFormulaOperator(std::string_view text, FormulaOperation::Notation notation);
