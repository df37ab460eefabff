/*
 * Compares and joins formula values, and picks one argument by a condition or an index. Both
 * choosers check their selector first and then return the picked argument through Chosen, which
 * replaces an error of any kind with the general one.
 */
#include "formula/functions/logic_functions.h"

#include <algorithm>
#include <cmath>

#include "resources/formula_ids.h"

namespace {

// Tests the characters but not their order, so "1-2" passes, and so does an empty text.
bool LooksLikeNumber(std::string_view text) {
  return text.find_first_not_of("0123456789+-.") == text.npos && std::ranges::count(text, '.') <= 1;
}

FORMULA_VALUE Chosen(const FORMULA_VALUE& value) {
  return IsErrorValue(value) ? FORMULA_VALUE::Error(IDS_FORMULA_ERROR) : value;
}

}  // namespace

std::partial_ordering CompareFormulaValues(const FORMULA_VALUE& left, const FORMULA_VALUE& right) {
  // "10" and "9" compare as numbers, but "10" and "9a" compare as bytes, which puts "10" first.
  if (IsTextValue(left) && IsTextValue(right) && !(LooksLikeNumber(left.text) && LooksLikeNumber(right.text))) {
    return ValueAsText(left) <=> ValueAsText(right);
  }
  return ValueAsNumber(left) <=> ValueAsNumber(right);
}

FORMULA_VALUE ConcatenateValues(const FormulaCall& call) {
  size_t length = 0;
  for (const FORMULA_VALUE& argument : call.arguments) {
    // The copy stops at the room left, so the length never passes 500 and the terminator still
    // fits. An argument that is not a text adds nothing.
    length += ValueAsText(argument).copy(&call.result_text[length], kLongestFormulaText - length);
  }
  call.result_text[length] = '\0';
  return FORMULA_VALUE::Text(call.result_text.data());
}

FORMULA_VALUE ChooseByCondition(const FormulaCall& call) {
  const FORMULA_VALUE& condition = call.arguments[0];
  if (IsErrorValue(condition) || IsRangeValue(condition)) return kInvalidArgumentError;
  return Chosen(call.arguments[ValueAsNumber(condition) != 0 ? 1 : 2]);
}

FORMULA_VALUE ChooseByIndex(const FormulaCall& call) {
  if (IsErrorValue(call.arguments[0])) return kInvalidArgumentError;
  const double index = std::trunc(ValueAsNumber(call.arguments[0]));
  const auto choices = call.arguments.subspan(1);
  // NaN fails this test as well. -0.5 was cut to zero and picks the first choice.
  if (!(index >= 0 && index < choices.size())) return kInvalidArgumentError;
  return Chosen(choices[static_cast<size_t>(index)]);
}
