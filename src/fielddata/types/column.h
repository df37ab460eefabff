#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "fielddata/types/dates/calendar.h"
#include "fielddata/types/field_type.h"
#include "fielddata/types/verdict.h"

// The ODBC type of a database column.
enum class SqlType : int16_t {
  Bit = -7,
  TinyInt = -6,
  BigInt = -5,
  LongVarBinary = -4,
  VarBinary = -3,
  Binary = -2,
  LongVarChar = -1,
  None = 0,
  Char = 1,
  Numeric = 2,
  Decimal = 3,
  Integer = 4,
  SmallInt = 5,
  Float = 6,
  Real = 7,
  Double = 8,
  Date = 9,
  Time = 10,
  Timestamp = 11,
  VarChar = 12,
};

// The kind of field that suits a column.
FieldType SqlTypeToFieldType(SqlType type);

// What the database column to which a field is bound can hold. An unbound field has no limits.
class DBCOLUMNLIMITS {
 public:
  // `SqlType::None` lifts the limits on numbers; the column size stays.
  void SetFromSqlType(SqlType type, uint32_t size, int16_t decimal_places);

  std::optional<uint32_t> size() const { return size_; }

  Verdict CheckNumber(double number) const;

 private:
  std::optional<uint32_t> size_;
  std::optional<int32_t> largest_integer_;  // Set for columns of whole numbers, whose range is two's complement.
  std::optional<int> decimal_places_;
};

// A value, or one piece of a long text, on its way to or from a database column.
struct DBCOLUMNVALUE {
  static constexpr size_t kMaxPieceLength = 256;
  static constexpr uint16_t kNullLength = 0xFFFF;

  void FreeBuffer();  // Drops a text or binary piece.

  SqlType type = SqlType::None;
  std::variant<std::monostate, uint8_t, double, CalendarDate, std::string> data;
  uint16_t length = 0;  // Of the data as the column stores it.
};

enum class ColumnTransfer { Done = 1, MoreMayFollow = 2 };
