#pragma once

#include <cstdint>
#include <string_view>

#include "formula/token_stream.h"

class FormulaList;
class FormulaOwner;

// Compiles a text without blanks as the formula of a field. The first error is thrown as a `CIntException`; using the
// field itself, directly or through `formulas`, is one.
TokenWriter CompileFormula(std::string_view text, uint16_t field_id, const FormulaList& formulas,
                           const FormulaOwner& owner);

// Throws when an operation of a freshly compiled formula is given operands of the wrong type.
void CheckFormulaTypes(TokenBytes tokens, const FormulaOwner& owner);
