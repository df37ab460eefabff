/*
 * Checks the day numbers behind dates and the way a DATEDATATYPE reads, shows and exports them. A
 * typed text passes through Enter into a serial number, from which the shown, edited and CSV texts
 * are then made.
 */
#include <cmath>

#include "fielddata/types/dates/date_type.h"
#include "fielddata/types/type_support.h"

namespace {

TEST(Calendar, NumbersTheDaysOfItsRange) {
  // The range runs from 2 to 65380. 1900 is no leap year, so 28 February is 60 and 1 March is 61.
  const std::pair<CalendarDate, double> kDays[] = {{{1, 1, 1900}, 2},      {{28, 2, 1900}, 60},
                                                   {{1, 3, 1900}, 61},     {{1, 1, 1904}, 1462},
                                                   {{29, 2, 2000}, 36585}, {{31, 12, 2078}, 65380}};
  for (const auto& [date, serial] : kDays) {
    EXPECT_EQ(MakeDateSerial(date.day, date.month, date.year), serial);
    // The fraction is the time of day and does not change the date.
    EXPECT_EQ(SplitDateSerial(serial + 0.75), date);
  }
  // Day 257 would pass for day 1 if it were cut to a byte before the check.
  for (const CalendarDate date : {CalendarDate{29, 2, 1900}, {29, 2, 1901}, {1, 1, 2079}, {257, 1, 2000}}) {
    EXPECT_FALSE(MakeDateSerial(date.day, date.month, date.year));
  }
}

TEST(Date, GoesFromTypedTextToValueToShownAndExportedText) {
  // Short years count from 1900, so 5 gives 1905. A 25 in the month's place swaps day and month,
  // and words after a complete date are ignored. In a mask, quoted text is copied and a doubled
  // quote gives one quote.
  const struct {
    LocaleSettings locale;
    const char *mask, *typed;  // Without a mask, the locale's.
    double value;
    const char *shown, *edited, *csv;
  } kCases[] = {
      {kAmerican, nullptr, "3/4/97", 35493, "03/04/97", "3/4/1997", "\"Mar 04 1997\""},
      {kGerman, nullptr, "3.4.97", 35523, "03.04.97", "3/4/1997", "\"Apr 03 1997\""},
      {kGerman, nullptr, "12/25/97", 35789, "25.12.97", "25/12/1997", "\"Dec 25 1997\""},
      {kGerman, nullptr, " Dec 25, 1997 noon", 35789, "25.12.97", "25/12/1997", "\"Dec 25 1997\""},
      {kAmerican, nullptr, "5 september 5", 2075, "09/05/05", "9/5/1905", "\"Sep 05 1905\""},
      {kAmerican, "d mmm yyyy", "3-4-2005", 38445, "3 Apr 2005", "3/4/2005", "\"Apr 03 2005\""},
      {kAmerican, "dddd, mmmm yyyy", "1/2/0", 3, "Tuesday, January 1900", "2/1/1900", "\"Jan 02 1900\""},
      {kGerman, "dDd \"day\" M.D \"\"y", "7/1/99", 36342, "Thu day 7.1 \"y", "7/1/1999", "\"Jul 01 1999\""},
      {kGerman, nullptr, " ", 0, "", "", "\"\""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.typed);
    const LocaleScope locale(c.locale);
    DATEDATATYPE date;
    date.InitDefaults();
    if (c.mask) date.SetMask(c.mask);
    // Starting from another value shows that a blank entry really sets 0.
    date.SetValue(100);
    const DateOrder order = date.GetDateOrder();
    EXPECT_EQ(Enter(date, c.typed), "");
    EXPECT_EQ(date.GetValue(), c.value);
    EXPECT_EQ(date.GetExportText(), c.shown);
    EXPECT_EQ(date.GetValueText(), c.edited);
    EXPECT_EQ(CsvOf(date), c.csv);
    EXPECT_EQ(date.GetDateOrder(), order);  // Whatever masks have been used meanwhile.
  }
}

TEST(Date, RefusesWhatIsNoDate) {
  DATEDATATYPE date;
  // "ju" fits both June and July, and the last text is refused for its many digits although they
  // amount to 1.
  for (const char* text : {"31/2/97", "5/3", "13/13/97", "1/1/x97", "/1/1/97", "1/1/2079", "1/1/1899", "ju 1 97",
                           "1/1/9999999999999", "00000000000000000001/1/97"}) {
    EXPECT_EQ(Enter(date, text), "Invalid text for a date!") << text;
  }
}

TEST(Date, ADayNumberOutOfRangeHasNoText) {
  DATEDATATYPE date;
  date.InitDefaults();
  // 1 and 65381 lie just outside the range on either side.
  for (const double serial : {1.0, -5.0, 65381.0, 1e300, double{NAN}}) {
    date.SetValue(serial);
    EXPECT_EQ(date.GetValueText() + date.GetExportText(), "") << serial;
  }
}

}  // namespace
