#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "formula/formula_value.h"

struct FormulaOperation;

// A compiled formula is a stream of tokens in postfix order: each a 16-bit code followed by its operand, if it has one.
// Failures are thrown as `CIntException`.
using TokenBytes = std::span<const uint8_t>;

// One item of a compiled formula: an operation, a number, a text, a field or the end.
struct FormulaToken {
  // The values are the stored codes; an operation has a code of its own.
  enum class Kind : uint16_t {
    Operation = 0,
    End = 0xCC31,
    Number = 0xCC41,
    Text = 0xCC42,
    Field = 0xCC43,
    Range = 0xCC44,
    Percentage = 0xCC46,  // The number as it was written.
  };

  Kind kind;
  double number = 0;
  std::string_view text{};  // Inside the stream, where a zero byte follows it.
  uint16_t field_id = 0;
  CellRange range = 0;
  const FormulaOperation* operation = nullptr;
  uint16_t operand_count = 0;
};

// Reads a stream that may come from a damaged or hostile file.
class TokenReader {
 public:
  explicit TokenReader(TokenBytes bytes) : rest_(bytes) {}

  // Throws for an unknown code, and when the stream stops before its end token.
  FormulaToken ReadStreamToken();

 private:
  template <class T>
  T Take();
  std::string_view TakeText();

  TokenBytes rest_;
};

// Builds a stream, and throws when it grows beyond what a formula may hold.
class TokenWriter {
 public:
  static constexpr size_t kCapacity = 512;

  template <class T>
  void Put(T value) {
    PutBytes(&value, sizeof value);
  }
  void PutOperation(const FormulaOperation& operation, int operand_count);

  TokenBytes bytes() const { return {buffer_.data(), size_}; }

 private:
  void PutBytes(const void* data, size_t size);

  std::array<uint8_t, kCapacity> buffer_;
  size_t size_ = 0;
};

// Visits the tokens before the end token.
template <class Visitor>
void ForEachToken(TokenBytes bytes, Visitor visit) {
  TokenReader reader(bytes);
  for (auto token = reader.ReadStreamToken(); token.kind != FormulaToken::Kind::End; token = reader.ReadStreamToken()) {
    visit(token);
  }
}
