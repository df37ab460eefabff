#include "formula/token_stream.h"

#include <algorithm>
#include <cstring>

#include "formula/operation_table.h"
#include "framework/base/int_exception.h"
#include "resources/formula_ids.h"

template <class T>
T TokenReader::Take() {
  if (rest_.size() < sizeof(T)) throw CIntException(IDS_FORMULA_CORRUPT);
  T value;
  std::memcpy(&value, rest_.data(), sizeof value);
  rest_ = rest_.subspan(sizeof value);
  return value;
}

std::string_view TokenReader::TakeText() {
  const size_t length = std::ranges::find(rest_, 0) - rest_.begin();
  if (length == rest_.size()) throw CIntException(IDS_FORMULA_CORRUPT);
  const std::string_view text(reinterpret_cast<const char*>(rest_.data()), length);
  rest_ = rest_.subspan(length + 1);
  return text;
}

FormulaToken TokenReader::ReadStreamToken() {
  using Kind = FormulaToken::Kind;
  const auto code = Take<uint16_t>();
  switch (const Kind kind{code}) {
    case Kind::End:
      return {.kind = kind};
    case Kind::Number:
    case Kind::Percentage:
      return {.kind = kind, .number = Take<double>()};
    case Kind::Text:
      return {.kind = kind, .text = TakeText()};
    case Kind::Field:
      return {.kind = kind, .field_id = Take<uint16_t>()};
    case Kind::Range:
      return {.kind = kind, .range = Take<CellRange>()};
    default:
      break;
  }

  const FormulaOperation* operation = FindFormulaOperation(code);
  if (!operation) throw CIntException(IDS_FORMULA_CORRUPT);
  const bool is_function = operation->notation == FormulaOperation::Notation::Function;
  const uint16_t operand_count = is_function ? Take<uint16_t>() : operation->parameters;
  return {.kind = Kind::Operation, .operation = operation, .operand_count = operand_count};
}

void TokenWriter::PutOperation(const FormulaOperation& operation, int operand_count) {
  Put(operation.code);
  if (operation.notation == FormulaOperation::Notation::Function) Put(static_cast<uint16_t>(operand_count));
}

void TokenWriter::PutBytes(const void* data, size_t size) {
  if (size > kCapacity - size_) throw CIntException(IDS_FORMULA_TOO_BIG);
  std::memcpy(&buffer_[size_], data, size);
  size_ += size;
}
