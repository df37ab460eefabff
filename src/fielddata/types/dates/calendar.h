#pragma once

#include <optional>

// Dates are day numbers: 2 is 1 January 1900 and 65380 is 31 December 2078. A fraction is the time of day, and 0 stands
// for no date.

// A day of the calendar, as day, month and year.
struct CalendarDate {
  friend bool operator==(const CalendarDate&, const CalendarDate&) = default;

  int day = 0;
  int month = 0;
  int year = 0;
};

bool IsValidDateSerial(double serial);

// Both answer nothing for a date that does not exist or lies outside the range.
std::optional<double> MakeDateSerial(int day, int month, int year);
std::optional<CalendarDate> SplitDateSerial(double serial);

// Of a valid day number; 0 is Sunday.
int DayOfWeek(double serial);
