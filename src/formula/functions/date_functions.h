#pragma once

#include "formula/formula_value.h"

// A serial number counts days from 1899-12-30, with the time of day as its fraction. The calendar functions know the
// years 1900 to 2078.

// A year from 0 to 199 counts from 1900.
FORMULA_VALUE DateToSerial(double year, double month, double day);
double TimeToSerial(double hours, double minutes, double seconds);
FORMULA_VALUE SerialOfNow();

FORMULA_VALUE DayOfSerial(double serial);
FORMULA_VALUE MonthOfSerial(double serial);
FORMULA_VALUE YearOfSerial(double serial);  // Counted from 1900.

// Of the time rounded to a second, so the last half second of a day has the hour 24.
double HourOfSerial(double serial);
double MinuteOfSerial(double serial);
double SecondOfSerial(double serial);
