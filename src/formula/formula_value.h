#pragma once

#include <cstdint>

// A value on its way between a field and the formula engine. A text is borrowed: the receiver copies it.
struct FORMULA_VALUE {
  enum class Kind : uint8_t {
    Empty = 0,
    Number = 1,
    Text = 2,
    Error = 4,
    Message = 8,   // An error whose code is the string id of its message.
    Range = 0x40,  // The result of a formula that is nothing but a cell range; no field takes it.
  };

  // Error codes. The others are string ids.
  static constexpr uint16_t kFieldError = 0;  // A field is in error and does not say why.
  static constexpr uint16_t kPowerUndefined = 33;
  static constexpr uint16_t kPowerOutOfRange = 34;
  static constexpr uint16_t kDivisionByZero = 100;
  static constexpr uint16_t kInvalidArgument = 101;

  static constexpr FORMULA_VALUE Number(double value) { return {.kind = Kind::Number, .number = value}; }
  static constexpr FORMULA_VALUE Text(const char* value) { return {.kind = Kind::Text, .text = value}; }
  static constexpr FORMULA_VALUE Error(uint16_t code = kFieldError) { return {.kind = Kind::Error, .error = code}; }

  Kind kind = Kind::Empty;
  union {
    double number = 0;
    const char* text;
    uint16_t error;
  };
};

// Cells of one table column: the first cell's field id in the high word, the last one's in the low word.
using CellRange = uint32_t;

constexpr CellRange PackCellRange(uint16_t first_id, uint16_t last_id) { return CellRange{first_id} << 16 | last_id; }
constexpr uint16_t GetCellRangeFirstId(CellRange range) { return range >> 16; }
constexpr uint16_t GetCellRangeLastId(CellRange range) { return range & 0xFFFF; }
