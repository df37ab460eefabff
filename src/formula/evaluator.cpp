/*
 * Runs a formula's postfix tokens over a stack of values and stores the outcome in the formula's
 * field. Operand tokens push a value; an operation pops its operands and pushes its result. A run
 * ends with a result, which may be an error, or at an operand whose own formula has yet to be
 * evaluated. In the second case nothing is stored and no progress is kept, so the formula must be
 * evaluated again from its first token once that operand is up to date.
 */
#include <algorithm>
#include <cmath>
#include <cstring>

#include "formula/exact_arithmetic.h"
#include "formula/formula.h"
#include "formula/formula_list.h"
#include "formula/operation_table.h"
#include "framework/base/arithmetic_scope.h"
#include "framework/base/int_exception.h"
#include "resources/formula_ids.h"

namespace {

// The length of the format code that starts a field's text.
size_t FormatCodeLength(std::string_view text) {
  constexpr size_t kShortCode = 5;
  if (text.size() <= kShortCode) return text.size();
  if (text[1] != 'X') return kShortCode;
  // A long code runs through the next escape, searched from index 4, or to the end of the text
  // when there is none. With that escape at index 9 the length is 10.
  return std::min(text.find(text[0], kShortCode - 1), text.size() - 1) + 1;
}

void CopyWithoutFormatCodes(const char* source, FormulaTextBuffer& target) {
  constexpr char kEscape = 27;
  std::string_view rest(source, strnlen(source, kLongestFormulaText));
  size_t length = 0;
  while (!rest.empty()) {
    const bool is_code = rest.front() == kEscape;
    if (!is_code) target[length++] = rest.front();
    rest.remove_prefix(is_code ? FormatCodeLength(rest) : 1);
  }
  target[length] = '\0';
}

// The error that takes the place of an operation's result, if any does.
std::optional<FORMULA_VALUE> PropagateErrors(const FormulaOperation& operation,
                                             std::span<const FORMULA_VALUE> operands) {
  // An operation that inspects errors receives them as operands; for the others the leftmost error
  // becomes the result and the operation is not run.
  if (operation.errors == FormulaOperation::Errors::Inspect) return std::nullopt;
  const auto leftmost = std::ranges::find_if(operands, IsErrorValue);
  return leftmost == operands.end() ? std::nullopt : std::optional(*leftmost);
}

// The values that wait for their operation. Every place has room for a text of its own, so nothing is allocated.
class ValueStack {
 public:
  void Push(FORMULA_VALUE value) {
    if (size_ == kCapacity) throw CIntException(IDS_FORMULA_OVERFLOW);
    // A text is copied into the place's own buffer, because later steps overwrite the scratch
    // buffer it may come from.
    if (IsTextValue(value)) {
      char* text = texts_[size_].data();
      const size_t length = strnlen(value.text, kLongestFormulaText);
      std::memmove(text, value.text, length);  // An operation may answer the text that is there already.
      text[length] = '\0';
      value.text = text;
    }
    values_[size_++] = value;
  }

  // They stay readable until the next push.
  std::span<const FORMULA_VALUE> Pop(size_t count) {
    if (count > size_) throw CIntException(IDS_FORMULA_CORRUPT);
    // Popped values are not erased. With five values and a count of 3, the size becomes 2 and the
    // span covers places 2 to 4; the next push overwrites place 2.
    size_ -= count;
    return std::span(values_).subspan(size_, count);
  }

  // The bottom, not the top: values that ill-formed tokens leave above it are ignored, and an
  // empty stack gives an error.
  FORMULA_VALUE bottom() const { return size_ > 0 ? values_[0] : kOverflowError; }

 private:
  static constexpr size_t kCapacity = 31;

  std::array<FORMULA_VALUE, kCapacity> values_;
  std::array<FormulaTextBuffer, kCapacity> texts_;
  size_t size_ = 0;
};

// One run of a formula's tokens.
class Evaluation {
 public:
  Evaluation(const FormulaList& formulas, const FormulaOwner& owner) : formulas_(formulas), owner_(owner) {}

  void Run(TokenBytes tokens) {
    TokenReader reader(tokens);
    try {
      while (!awaited_field_ && !result_) Step(reader.ReadStreamToken());
    } catch (const std::exception&) {
      // This outranks a field that is already awaited, since Evaluate looks for a result first.
      result_ = kOverflowError;
    }
  }

  // A run without a result has stopped at a field that is not up to date.
  bool has_result() const { return result_.has_value(); }
  std::optional<uint16_t> awaited_field() const { return awaited_field_; }
  const FORMULA_VALUE& result() const { return *result_; }

 private:
  void Step(const FormulaToken& token) {
    switch (token.kind) {
      case FormulaToken::Kind::Number:
        return Push(FORMULA_VALUE::Number(token.number));
      case FormulaToken::Kind::Percentage:
        return Push(FORMULA_VALUE::Number(MultiplyDoubles(token.number, 0.01)));
      case FormulaToken::Kind::Text:
        return Push(FORMULA_VALUE::Text(token.text.data()));
      case FormulaToken::Kind::Field:
        return PushField(token.field_id);
      case FormulaToken::Kind::Range:
        return PushRange(token.range);
      case FormulaToken::Kind::Operation:
        return Push(Apply(*token.operation, token.operand_count));
      case FormulaToken::Kind::End:
        result_ = stack_.bottom();
    }
  }

  void Push(const FORMULA_VALUE& value) { stack_.Push(CheckStepResult(value)); }

  static FORMULA_VALUE CheckStepResult(const FORMULA_VALUE& value) {
    if (value.kind != FORMULA_VALUE::Kind::Number) return value;
    if (value.number == 0) return FORMULA_VALUE::Number(0);  // Nobody wants to read "-0".
    return std::isfinite(value.number) ? value : kOverflowError;
  }

  void PushField(uint16_t id) {
    if (!owner_.FieldExists(id)) {
      // Set directly instead of pushed, so the run ends here and no operation, not even one that
      // inspects errors, gets to see it.
      result_ = FORMULA_VALUE::Error(IDS_FORMULA_MISSING_FIELD);
      return;
    }
    if (AwaitIfOutOfDate(id)) return;

    FORMULA_VALUE value = owner_.GetValue(id);
    if (IsTextValue(value)) {
      CopyWithoutFormatCodes(value.text, scratch_);
      value.text = scratch_.data();
    }
    Push(value);
  }

  void PushRange(CellRange range) {
    // The visitor does not stop at the first out-of-date cell; a later one replaces it as the
    // awaited field. The range value is still pushed then, but the run stops before an operation
    // uses it.
    if (owner_.IsRangeValid(range) && owner_.ForEachCell(range, [this](uint16_t id) { AwaitIfOutOfDate(id); })) {
      Push(MakeRangeValue(range));
    } else {
      result_ = FORMULA_VALUE::Error(IDS_FORMULA_INVALID_RANGE);
    }
  }

  bool AwaitIfOutOfDate(uint16_t id) {
    // Only a field with a formula in the list can be awaited; any other is read as it stands, even
    // when out of date.
    if (!formulas_.Find(id) || owner_.IsUpToDate(id)) return false;
    awaited_field_ = id;
    return true;
  }

  FORMULA_VALUE Apply(const FormulaOperation& operation, int operand_count) {
    if (!operation.Takes(operand_count)) throw CIntException(IDS_FORMULA_WRONG_PARAMETER_COUNT);
    const auto operands = stack_.Pop(operand_count);
    if (const auto error = PropagateErrors(operation, operands)) return *error;
    return operation.run({operands, owner_, scratch_});
  }

  const FormulaList& formulas_;
  const FormulaOwner& owner_;
  ValueStack stack_;
  FormulaTextBuffer scratch_;
  std::optional<uint16_t> awaited_field_;
  std::optional<FORMULA_VALUE> result_;
};

}  // namespace

std::optional<uint16_t> FORMULA::Evaluate(const FormulaList& formulas, const FormulaOwner& owner) const {
  const LibraryArithmetic arithmetic;
  Evaluation evaluation(formulas, owner);
  evaluation.Run(tokens_);
  if (!evaluation.has_result()) return evaluation.awaited_field();
  owner.SetValue(field_id_, evaluation.result());
  return std::nullopt;
}
