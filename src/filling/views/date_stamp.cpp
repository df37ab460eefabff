#include "filling/views/date_stamp.h"

#include "fielddata/types/dates/date_type.h"
#include "framework/base/text.h"

namespace {

// A date field reads a year of two digits as one of the century before.
constexpr int kFirstYearWrittenInFull = 2000;

}  // namespace

std::string MakeDateStamp(const SYSTEMTIME& now, const DATATYPE& data_type) {
  const auto* date_type = dynamic_cast<const DATEDATATYPE*>(&data_type);
  const DateOrder order = date_type ? date_type->GetDateOrder() : DATEDATATYPE().GetDateOrder();
  std::string mask = order == DateOrder::DayFirst ? "dd/mm/yy" : "mm/dd/yy";
  if (date_type && now.wYear >= kFirstYearWrittenInFull) mask += "yy";

  const std::string date = DATEDATATYPE::FormatDate(MakeDateSerial(now.wDay, now.wMonth, now.wYear).value_or(0), mask);
  return date_type ? date : date + PrintText(" %02d:%02d:%02d", now.wHour, now.wMinute, now.wSecond);
}
