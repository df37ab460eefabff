#include <algorithm>

#include "formula/compiler.h"
#include "formula/formula_owner.h"
#include "formula/operation_table.h"
#include "framework/base/int_exception.h"
#include "resources/formula_ids.h"

namespace {

using Rule = FormulaOperation::TypeRule;

constexpr size_t kMostPending = 29;

enum class Type { Number, Text, Range, OtherField, NumberField, TextField };

// A field of any type may hold something that reads as a number.
bool IsNumeric(Type type) { return type != Type::Text && type != Type::Range; }
bool IsNumericOrRange(Type type) { return type != Type::Text; }
bool IsTextual(Type type) { return type == Type::Text || type == Type::TextField; }
bool ComparesWithAnything(Type type) { return type == Type::NumberField || type == Type::TextField; }

void Require(bool condition, int message_id) {
  if (!condition) throw CIntException(message_id);
}

Type OperationType(Rule rule, std::span<const Type> operands) {
  const auto all = [&](auto test) { return std::ranges::all_of(operands, test); };
  switch (rule) {
    case Rule::Anything:
      return operands[0];
    case Rule::PrefixNumber:
      Require(IsNumeric(operands[0]), IDS_FORMULA_PREFIX_NEEDS_NUMBER);
      return operands[0];
    case Rule::InfixNumbers:
      Require(all(IsNumeric), IDS_FORMULA_OPERATOR_NEEDS_NUMBERS);
      break;
    case Rule::Comparison:
      Require(operands[0] == operands[1] || std::ranges::any_of(operands, ComparesWithAnything),
              IDS_FORMULA_COMPARISON_TYPES);
      break;
    case Rule::Numbers:
      Require(all(IsNumeric), IDS_FORMULA_FUNCTION_NEEDS_NUMBERS);
      break;
    case Rule::NumbersOrRanges:
    case Rule::Extreme:
      Require(all(IsNumericOrRange), IDS_FORMULA_FUNCTION_NEEDS_NUMBERS);
      return rule == Rule::Extreme ? Type::OtherField : Type::Number;
    case Rule::Texts:
      Require(all(IsTextual), IDS_FORMULA_CONCATENATION_NEEDS_TEXTS);
      return Type::Text;
    case Rule::Choose:
      Require(operands.size() >= 2, IDS_FORMULA_CHOOSE_NEEDS_TWO);
      Require(std::ranges::count(operands.subspan(1), Type::Range) == 0, IDS_FORMULA_WRONG_PARAMETER_TYPES);
      return operands[1];
    case Rule::If:
      Require(IsNumeric(operands[0]), IDS_FORMULA_FUNCTION_NEEDS_NUMBERS);
      return operands[2];
  }
  return Type::Number;
}

Type OperandType(const FormulaToken& token, const FormulaOwner& owner) {
  if (token.kind == FormulaToken::Kind::Text) return Type::Text;
  if (token.kind == FormulaToken::Kind::Range) return Type::Range;
  if (token.kind != FormulaToken::Kind::Field) return Type::Number;
  switch (owner.GetFieldKind(token.field_id)) {
    case FORMULA_VALUE::Kind::Number:
      return Type::NumberField;
    case FORMULA_VALUE::Kind::Text:
      return Type::TextField;
    default:
      return Type::OtherField;
  }
}

}  // namespace

void CheckFormulaTypes(TokenBytes tokens, const FormulaOwner& owner) {
  std::array<Type, kMostPending> pending;
  size_t count = 0;
  ForEachToken(tokens, [&](const FormulaToken& token) {
    count -= token.operand_count;
    const auto operands = std::span(pending).subspan(count, token.operand_count);
    const Type type = token.operation ? OperationType(token.operation->type_rule, operands) : OperandType(token, owner);
    Require(count < kMostPending, IDS_FORMULA_WRONG_PARAMETER_COUNT);
    pending[count++] = type;
  });
}
