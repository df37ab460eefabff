/*
 * Links database columns to field types and tells whether a number fits a column. SetFromSqlType
 * derives the limits from the column's SQL type, and CheckNumber tests against them, whole numbers
 * first and decimals second. A type gets at most one of these two limits, and with neither
 * CheckNumber accepts every number.
 */
#include "fielddata/types/column.h"

#include <cmath>
#include <limits>

#include "fielddata/types/numbers/number_text.h"
#include "framework/base/arithmetic_scope.h"
#include "resources/fields_ids.h"

namespace {

std::optional<int32_t> LargestInteger(SqlType type) {
  switch (type) {
    case SqlType::TinyInt:
      return INT8_MAX;
    case SqlType::SmallInt:
      return INT16_MAX;
    case SqlType::Integer:
    case SqlType::BigInt:
      // A wider integer column is held to 32 bits as well.
      return INT32_MAX;
    default:
      return std::nullopt;
  }
}

// Allows for the error with which a decimal fraction is held: 19.99 times 100 is not quite 1999.
bool HasAtMostDecimals(double number, int decimals) {
  const double scaled = std::fabs(ScaleByPowerOfTen(number, decimals));
  // The margin grows with the number: for 19.99 and two decimals it is about 1.8e-12 around 1999,
  // while 19.995 gives 1999.5 and misses by 0.5.
  return std::fabs(scaled - std::round(scaled)) <= scaled * 4 * std::numeric_limits<double>::epsilon();
}

Verdict RefuseBeyond(UINT message_id, double limit) {
  constexpr int kDecimalsShown = 6;
  return Verdict::Refuse(FormatText(message_id, {FormatFixed(limit, kDecimalsShown)}));
}

}  // namespace

FieldType SqlTypeToFieldType(SqlType type) {
  switch (type) {
    case SqlType::Bit:
      return FieldType::Check;
    case SqlType::TinyInt:
    case SqlType::Numeric:
    case SqlType::Decimal:
    case SqlType::Integer:
    case SqlType::SmallInt:
    case SqlType::Float:
    case SqlType::Real:
    case SqlType::Double:
      return FieldType::Number;
    case SqlType::LongVarBinary:
    case SqlType::VarBinary:
    case SqlType::Binary:
      return FieldType::Binary;
    case SqlType::LongVarChar:
      return FieldType::Memo;
    case SqlType::Char:
    case SqlType::VarChar:
      return FieldType::Text;
    case SqlType::Date:
    case SqlType::Time:
    case SqlType::Timestamp:
      return FieldType::Date;
    default:
      return FieldType::None;
  }
}

void DBCOLUMNLIMITS::SetFromSqlType(SqlType type, uint32_t size, int16_t decimal_places) {
  // Without a type the old size stays, but the other limits are cleared.
  if (type != SqlType::None) size_ = size;
  largest_integer_ = LargestInteger(type);
  const bool fixed_point = (type == SqlType::Numeric || type == SqlType::Decimal) && decimal_places >= 0;
  decimal_places_ = fixed_point ? std::optional<int>(decimal_places) : std::nullopt;
}

Verdict DBCOLUMNLIMITS::CheckNumber(double number) const {
  const LibraryArithmetic arithmetic;
  if (largest_integer_) {
    // NaN fails the first comparison, and 3000000000 counts as no integer because it needs more
    // than 32 bits.
    const bool is_integer = number == std::trunc(number) && number >= INT32_MIN && number <= INT32_MAX;
    // 127 gives -128. Worked out in double, so that 2147483647 gives -2147483648 without overflow.
    const double smallest = -1.0 - *largest_integer_;
    if (!is_integer) return Verdict::Refuse(IDS_COLUMN_NEEDS_INTEGER);
    if (number > *largest_integer_) return RefuseBeyond(IDS_ABOVE_COLUMN_MAXIMUM, *largest_integer_);
    if (number < smallest) return RefuseBeyond(IDS_BELOW_COLUMN_MINIMUM, smallest);
  }
  if (decimal_places_ && !HasAtMostDecimals(number, *decimal_places_)) {
    return Verdict::Refuse(FormatText(IDS_TOO_MANY_COLUMN_DECIMALS, {std::to_string(*decimal_places_)}));
  }
  return Verdict::Accept();
}

void DBCOLUMNVALUE::FreeBuffer() {
  // Only a string is dropped; a value of another kind stays as it is.
  if (std::holds_alternative<std::string>(data)) data = std::monostate();
}
