/*
 * Turns a formula's tokens, which come in postfix order, back into text by means of a stack of
 * strings. An operand pushes its text, and an operation replaces those of its operands with one
 * joined text. Corrupt or overlong formulas raise exceptions on the way, which GetString catches
 * and answers with the message in place of the formula.
 */
#include <new>

#include "formula/decimal_text.h"
#include "formula/formula.h"
#include "formula/operation_table.h"
#include "framework/base/int_exception.h"
#include "resources/formula_ids.h"

namespace {

// Puts a backslash before quotes and backslashes and writes a carriage return as \E, so a"b
// becomes "a\"b".
std::string LiteralText(std::string_view text) {
  std::string literal = "\"";
  for (const char c : text) {
    if (c == '\r' || c == '"' || c == '\\') literal += '\\';
    literal += c == '\r' ? 'E' : c;
  }
  return literal + '"';
}

// A field or range that the owner does not recognise is shown as a message in its place, and the
// rest of the formula stays readable.
std::string OperandText(const FormulaToken& token, const FormulaOwner& owner) {
  switch (token.kind) {
    case FormulaToken::Kind::Percentage:
      return FormulaNumberText(token.number) + '%';
    case FormulaToken::Kind::Text:
      return LiteralText(token.text);
    case FormulaToken::Kind::Field: {
      const auto name = owner.FieldExists(token.field_id) ? owner.GetFieldName(token.field_id) : std::nullopt;
      return name ? *name : LoadText(IDS_FORMULA_INVALID_FIELD);
    }
    case FormulaToken::Kind::Range: {
      const auto text = owner.IsRangeValid(token.range) ? owner.GetRangeText(token.range) : std::nullopt;
      return text ? *text : LoadText(IDS_FORMULA_INVALID_RANGE);
    }
    default:
      return FormulaNumberText(token.number);
  }
}

// Brackets are tokens, so none has to be added for precedence.
std::string OperationText(const FormulaOperation& operation, std::span<const std::string> operands) {
  if (operation.notation == FormulaOperation::Notation::Prefix) return operation.name + operands[0];
  if (operation.notation == FormulaOperation::Notation::Infix) return operands[0] + operation.name + operands[1];
  std::string text = operation.name;
  for (const std::string& operand : operands) {
    // Compares addresses, not contents, so only the first operand goes without a comma, even among
    // equal texts.
    if (&operand != operands.data()) text += ',';
    text += operand;
  }
  return text + ')';
}

// For 1, 2, 3, *, + the stack goes from 1 | 2 | 3 to 1 | 2*3 and ends as 1+2*3.
std::string StreamText(TokenBytes tokens, const FormulaOwner& owner) {
  std::vector<std::string> pending;
  ForEachToken(tokens, [&](const FormulaToken& token) {
    // Must come first: last() and the subtraction below both need that many entries on the stack.
    if (token.operand_count > pending.size()) throw CIntException(IDS_FORMULA_CORRUPT);
    std::string text = token.operation ? OperationText(*token.operation, std::span(pending).last(token.operand_count))
                                       : OperandText(token, owner);
    // The limit includes the closing zero, so 1023 bytes still pass.
    if (text.size() >= kFormulaTextSize) throw CIntException(IDS_FORMULA_TEXT_TOO_LONG);
    // Only now, because the operands' span points into these strings while the text is built.
    pending.resize(pending.size() - token.operand_count);
    pending.push_back(std::move(text));
  });
  if (pending.size() != 1) throw CIntException(IDS_FORMULA_CORRUPT);
  return pending.front();
}

}  // namespace

std::string FORMULA::GetString(const FormulaOwner& owner) const {
  try {
    return StreamText(tokens_, owner);
  } catch (const CIntException& error) {
    return error.GetErrorMessage();
  } catch (const std::bad_alloc&) {
    return LoadText(IDS_FORMULA_OUT_OF_MEMORY);
  }
}
