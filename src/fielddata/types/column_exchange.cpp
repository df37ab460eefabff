// How each data type hands its value to a database column and takes a column's value.

#include <variant>

#include "fielddata/types/check_type.h"
#include "fielddata/types/dates/date_type.h"
#include "fielddata/types/numbers/number_type.h"
#include "fielddata/types/text_type.h"

namespace {

// A long-text column cannot tell an empty text from a null, so this stands for the empty text.
constexpr std::string_view kEmptyLongText = "\x1A";
constexpr uint16_t kTimestampLength = 16;
constexpr int kLastShortYearAfter2000 = 50;

// Short years from a column fall in two centuries: 50 becomes 2050 and 51 becomes 1951. Years from
// 100 on pass unchanged.
int FullYear(int year) {
  if (year >= 100) return year;
  return year + (year <= kLastShortYearAfter2000 ? 2000 : 1900);
}

}  // namespace

// Each call hands out the piece that starts at `column_offset_` and moves the offset on. A text of
// 300 characters counts 301 with its closing zero, so successive calls give 256, then 45, then an
// empty piece with `Done`.
ColumnTransfer TEXTDATATYPE::GetColumnValue(DBCOLUMNVALUE& column) {
  // The last piece includes the zero that ends the text.
  const std::string_view whole = value_.empty() && column.type == SqlType::LongVarChar
                                     ? kEmptyLongText
                                     : std::string_view(value_.c_str(), value_.size() + 1);
  // `substr` throws when it starts beyond the end, hence the cap on the offset.
  const std::string_view piece = whole.substr(std::min(column_offset_, whole.size()), DBCOLUMNVALUE::kMaxPieceLength);
  column.data = std::string(piece);
  column.length = static_cast<uint16_t>(piece.size());
  column_offset_ += piece.size();
  return piece.empty() ? ColumnTransfer::Done : ColumnTransfer::MoreMayFollow;
}

// Copying through `c_str()` ends the value at the first zero, so a closing zero does not become
// part of it.
void TEXTDATATYPE::SetFromColumnValue(const DBCOLUMNVALUE& column) {
  const auto* text = std::get_if<std::string>(&column.data);
  if (text && !(value_.empty() && *text == kEmptyLongText)) value_ = text->c_str();
}

// Pieces are appended, so the value has to be empty before the first one arrives. A piece without
// a zero is taken whole, because `find` then answers `npos`.
void TEXTDATATYPE::SetFromColumnBuffer(std::optional<std::string_view> piece) {
  if (!piece) {
    value_.clear();
  } else if (!value_.empty() || *piece != kEmptyLongText) {
    value_ += piece->substr(0, piece->find('\0'));
  }
}

ColumnTransfer NUMBERDATATYPE::GetColumnValue(DBCOLUMNVALUE& column) {
  // A number without a value goes out as 0, and the field itself holds 0 from then on.
  value_ = value_.value_or(0);
  column.data = *value_;
  column.length = sizeof(double);
  return ColumnTransfer::Done;
}

void NUMBERDATATYPE::SetFromColumnValue(const DBCOLUMNVALUE& column) {
  if (const auto* number = std::get_if<double>(&column.data)) value_ = *number;
}

ColumnTransfer DATEDATATYPE::GetColumnValue(DBCOLUMNVALUE& column) {
  const std::optional<CalendarDate> date = SplitDateSerial(value_);
  column.data = date.value_or(CalendarDate());
  // The length alone marks a null here; the data is then a date of zeros.
  column.length = date ? kTimestampLength : DBCOLUMNVALUE::kNullLength;
  return ColumnTransfer::Done;
}

void DATEDATATYPE::SetFromColumnValue(const DBCOLUMNVALUE& column) {
  if (const auto* date = std::get_if<CalendarDate>(&column.data)) {
    // A date that does not exist, such as 31 April, leaves the old value in place.
    value_ = MakeDateSerial(date->day, date->month, FullYear(date->year)).value_or(value_);
  }
}

ColumnTransfer CHECK_DATATYPE::GetColumnValue(DBCOLUMNVALUE& column) {
  column.data = uint8_t{checked_};
  column.length = sizeof(uint8_t);
  return ColumnTransfer::Done;
}

void CHECK_DATATYPE::SetFromColumnValue(const DBCOLUMNVALUE& column) {
  if (const auto* bit = std::get_if<uint8_t>(&column.data)) checked_ = *bit != 0;
}
