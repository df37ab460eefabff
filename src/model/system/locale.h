#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Date fields store these numbers. The user's own order is never unspecified.
enum class DateOrder : uint8_t { Unspecified = 0, DayFirst = 1, MonthFirst = 2 };

// How the user writes numbers and dates. Stored and exchanged values never depend on it.
struct LocaleSettings {
  static LocaleSettings FromProfile();  // From WIN.INI.
  void SetShortDateFormat(std::string_view format);

  char decimal_separator = '.';
  char thousand_separator = ',';
  DateOrder date_order = DateOrder::MonthFirst;
  char date_separator = '/';
};

// The settings in force, read on first use.
LocaleSettings& GetLocaleSettings();

inline char GetDecimalSeparator() { return GetLocaleSettings().decimal_separator; }
inline char GetThousandSeparator() { return GetLocaleSettings().thousand_separator; }
inline DateOrder GetShortDateFormat() { return GetLocaleSettings().date_order; }
inline char GetDateSeparator() { return GetLocaleSettings().date_separator; }

// Replaces "," and "." by the user's separators.
std::string LocalizeNumberText(std::string_view text);
