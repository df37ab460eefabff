/*
 * Converts between calendar dates and day numbers by counting days from a fixed day zero.
 * `IsValidDateSerial` sets the range for both directions, so a date that one function makes can be
 * split again by the other.
 */
#include "fielddata/types/dates/calendar.h"

#include <chrono>

namespace {

// Day 0 is 30 December 1899, which makes 1 January 1900 day 2.
constexpr std::chrono::sys_days kDayZero = std::chrono::year(1899) / 12 / 30;
constexpr int kFirstDay = 2;
constexpr int kLastDay = 65380;

// The cast drops the time of day. The number must be known to be valid, because one too large for
// an `int` has no defined result.
std::chrono::sys_days DayOf(double serial) { return kDayZero + std::chrono::days(static_cast<int>(serial)); }

}  // namespace

// The upper bound lets the last day keep its time: 65380.75 is valid and 65381 is not.
bool IsValidDateSerial(double serial) { return serial >= kFirstDay && serial < kLastDay + 1; }

std::optional<double> MakeDateSerial(int day, int month, int year) {
  // The standard calendar types wrap around what does not fit them.
  if (day < 1 || day > 31 || month < 1 || month > 12 || year < 1900 || year > 3000) return std::nullopt;
  const std::chrono::year_month_day date = std::chrono::year(year) / month / day;
  // Catches days that their month lacks, such as 29 February 1900.
  if (!date.ok()) return std::nullopt;
  const double serial = static_cast<double>((std::chrono::sys_days(date) - kDayZero).count());
  return IsValidDateSerial(serial) ? std::optional(serial) : std::nullopt;
}

std::optional<CalendarDate> SplitDateSerial(double serial) {
  if (!IsValidDateSerial(serial)) return std::nullopt;
  const std::chrono::year_month_day date(DayOf(serial));
  return CalendarDate{.day = static_cast<int>(unsigned{date.day()}),
                      .month = static_cast<int>(unsigned{date.month()}),
                      .year = int{date.year()}};
}

int DayOfWeek(double serial) { return std::chrono::weekday(DayOf(serial)).c_encoding(); }
