/*
 * Converts between serial numbers and calendar dates or times of day. The day, month and year
 * readers go through SerialToDate, which refuses a serial outside the supported years. The hour,
 * minute and second readers share SplitTimeOfDay instead, which gives zeros for a serial that is
 * not finite and checks no year. SerialOfNow adds a time fraction to a whole date serial.
 */
#include "formula/functions/date_functions.h"

#include <windows.h>

#include <chrono>
#include <cmath>
#include <optional>

#include "formula/functions/formula_call.h"
#include "formula/functions/math_functions.h"

namespace {

namespace chrono = std::chrono;

constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2078;
constexpr int kLastShortYear = 199;
constexpr int kSecondsPerDay = 86400;

constexpr chrono::sys_days kDayZero = chrono::year(1899) / 12 / 30;

constexpr int SerialOf(chrono::sys_days date) { return static_cast<int>((date - kDayZero).count()); }

std::optional<chrono::year_month_day> SerialToDate(double serial) {
  constexpr int kFirst = SerialOf(chrono::year(kFirstYear) / 1 / 1);
  constexpr int kEnd = SerialOf(chrono::year(kLastYear + 1) / 1 / 1);
  // 1900-01-01 has the serial 2, the lowest accepted. The negated form also refuses NaN, and the
  // test must come before the cast, which is undefined for a number that an int cannot hold.
  if (!(serial >= kFirst && serial < kEnd)) return std::nullopt;
  return kDayZero + chrono::days(static_cast<int>(serial));
}

struct TimeOfDay {
  int hours;
  int minutes;
  int seconds;
};

// Each part has the sign of the serial.
TimeOfDay SplitTimeOfDay(double serial) {
  if (!std::isfinite(serial)) return {};
  // Rounding the whole count once, before it is split, lets a carry reach every part: 59.7 seconds
  // become 1 minute and 0 seconds, not 60 seconds.
  const int seconds = static_cast<int>(RoundToDigits((serial - std::trunc(serial)) * kSecondsPerDay, 0));
  return {seconds / 3600, seconds / 60 % 60, seconds % 60};
}

}  // namespace

FORMULA_VALUE DateToSerial(double year, double month, double day) {
  year = std::floor(year);
  month = std::floor(month);
  // 99 becomes 1999, while 199 becomes 2099, which the next check refuses.
  if (year >= 0 && year <= kLastShortYear) year += kFirstYear;
  if (!(year >= kFirstYear && year <= kLastYear && month >= 1 && month <= 12)) return kInvalidArgumentError;

  const chrono::year_month year_month = chrono::year(static_cast<int>(year)) / static_cast<int>(month);
  const unsigned month_length{(year_month / chrono::last).day()};
  if (!(day >= 1 && day <= month_length)) return kInvalidArgumentError;
  // The day keeps its fraction: 1900, 1 and 1.5 give 2 - 1 + 1.5 = 2.5, noon on the first.
  return FORMULA_VALUE::Number(SerialOf(year_month / 1) - 1 + day);
}

double TimeToSerial(double hours, double minutes, double seconds) {
  // The parts have no range check, so 36 hours give 1.5 days.
  return (minutes * 60 + hours * 3600 + seconds) * (1.0 / kSecondsPerDay);
}

FORMULA_VALUE SerialOfNow() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  const FORMULA_VALUE today = DateToSerial(now.wYear, now.wMonth, now.wDay);
  if (IsErrorValue(today)) return today;
  return FORMULA_VALUE::Number(today.number + TimeToSerial(now.wHour, now.wMinute, now.wSecond));
}

FORMULA_VALUE DayOfSerial(double serial) {
  const auto date = SerialToDate(serial);
  return date ? FORMULA_VALUE::Number(unsigned{date->day()}) : kInvalidArgumentError;
}

FORMULA_VALUE MonthOfSerial(double serial) {
  const auto date = SerialToDate(serial);
  return date ? FORMULA_VALUE::Number(unsigned{date->month()}) : kInvalidArgumentError;
}

FORMULA_VALUE YearOfSerial(double serial) {
  const auto date = SerialToDate(serial);
  // 2000 gives 100, which DateToSerial reads as 2000 again.
  return date ? FORMULA_VALUE::Number(int{date->year()} - kFirstYear) : kInvalidArgumentError;
}

double HourOfSerial(double serial) { return SplitTimeOfDay(serial).hours; }

double MinuteOfSerial(double serial) { return SplitTimeOfDay(serial).minutes; }

double SecondOfSerial(double serial) { return SplitTimeOfDay(serial).seconds; }
