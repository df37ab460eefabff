#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/system/locale.h"

// Dates as texts. A mask is made of runs of d, m and y, of quoted text and of other characters, which are copied.

// What a mask tells about the way in which its dates are typed.
struct DateMaskTraits {
  DateOrder order = DateOrder::Unspecified;  // Unless the mask has both a day number and a month.
  bool has_year = false;
};

DateMaskTraits AnalyseDateMask(std::string_view mask);

// Empty for anything but a valid day number.
std::string FormatDateText(double serial, std::string_view mask);

// Three fields: day and month in the given order, unless a month name or a number above 12 decides, and the year. A
// blank text gives 0; one that is not a date gives nothing.
std::optional<double> ParseDateText(std::string_view text, DateOrder order);
