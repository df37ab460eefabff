/*
 * Writes dates through a mask and reads dates that users type. A mask is split from the front into
 * runs of day, month and year letters and literal text; formatting replaces each run, while the
 * mask analysis looks only at which runs occur and in what order. Typed text is split into three
 * fields, whose meaning comes from a month name if there is one and otherwise from the order that
 * the caller passes. Both directions leave the range and existence of a date to the calendar
 * functions.
 */
#include "fielddata/types/dates/date_text.h"

#include <array>
#include <charconv>
#include <utility>

#include "fielddata/types/dates/calendar.h"
#include "framework/base/arithmetic_scope.h"
#include "framework/base/text.h"
#include "resources/fields_ids.h"

namespace {

constexpr size_t kShortNameLength = 3;
constexpr size_t kMaxFieldLength = 19;
constexpr std::string_view kFieldSeparators = "/-., ";

// Of a month or a day of the week.
struct Name {
  // The brief name is cut to three characters because `MonthFromName` compares just that many.
  Name(UINT full_id, UINT brief_id) : full(LoadText(full_id)), brief(LoadText(brief_id).substr(0, kShortNameLength)) {}

  std::string full;
  std::string brief;
};

const std::array<Name, 12>& LoadMonthNames() {
  // The names are loaded on the first call and kept until the program ends.
  static const std::array<Name, 12> names = {{
      {IDS_JANUARY, IDS_JAN},
      {IDS_FEBRUARY, IDS_FEB},
      {IDS_MARCH, IDS_MAR},
      {IDS_APRIL, IDS_APR},
      {IDS_MAY, IDS_MAY},
      {IDS_JUNE, IDS_JUN},
      {IDS_JULY, IDS_JUL},
      {IDS_AUGUST, IDS_AUG},
      {IDS_SEPTEMBER, IDS_SEP},
      {IDS_OCTOBER, IDS_OCT},
      {IDS_NOVEMBER, IDS_NOV},
      {IDS_DECEMBER, IDS_DEC},
  }};
  return names;
}

const std::array<Name, 7>& LoadDayNames() {
  static const std::array<Name, 7> names = {{
      {IDS_SUNDAY, IDS_SUN},
      {IDS_MONDAY, IDS_MON},
      {IDS_TUESDAY, IDS_TUE},
      {IDS_WEDNESDAY, IDS_WED},
      {IDS_THURSDAY, IDS_THU},
      {IDS_FRIDAY, IDS_FRI},
      {IDS_SATURDAY, IDS_SAT},
  }};
  return names;
}

struct MaskToken {
  enum class Kind { Literal, Day, Month, Year };

  Kind kind;
  std::string_view text;
};

// Removes the first `length` characters from `text`, or all when there are fewer, and answers them.
std::string_view Take(std::string_view& text, size_t length) {
  const std::string_view taken = text.substr(0, length);
  text.remove_prefix(taken.size());
  return taken;
}

// The mask must not be empty. Each call removes at least one character, which is what ends the
// callers' loops. `dd/mm/yyyy` gives a day, a slash, a month, a slash and a year; a run that
// reaches the end of the mask is taken whole, because `Take` accepts `npos`.
MaskToken ParseMaskToken(std::string_view& mask) {
  switch (mask.front()) {
    case 'd':
    case 'D':
      return {MaskToken::Kind::Day, Take(mask, mask.find_first_not_of("dD"))};
    case 'm':
    case 'M':
      return {MaskToken::Kind::Month, Take(mask, mask.find_first_not_of("mM"))};
    case 'y':
    case 'Y':
      return {MaskToken::Kind::Year, Take(mask, mask.find_first_not_of("yY"))};
    case '"': {
      Take(mask, 1);
      const std::string_view quoted = Take(mask, mask.find('"', 1));  // A quote right at the start is text.
      // Drops the closing quote. If there is none, the literal has already taken the rest of the
      // mask and nothing is left to drop.
      Take(mask, 1);
      return {MaskToken::Kind::Literal, quoted};
    }
    default:
      return {MaskToken::Kind::Literal, Take(mask, mask.find_first_of("dDmMyY\""))};
  }
}

std::string FormatDayOrMonth(int letters, int number, const Name& name) {
  // The number of letters is the minimum width, so 5 gives "5" for one letter and "05" for two.
  if (letters <= 2) return PrintText("%0*d", letters, number);
  return letters == 3 ? name.brief : name.full;
}

std::string FormatToken(const MaskToken& token, const CalendarDate& date, int weekday) {
  const int letters = static_cast<int>(token.text.size());
  switch (token.kind) {
    case MaskToken::Kind::Day:
      return FormatDayOrMonth(letters, date.day, LoadDayNames()[weekday]);
    case MaskToken::Kind::Month:
      return FormatDayOrMonth(letters, date.month, LoadMonthNames()[date.month - 1]);
    case MaskToken::Kind::Year:
      // One or two letters give two digits, so 1905 becomes "05"; three or more give the full
      // year.
      return letters <= 2 ? PrintText("%02d", date.year % 100) : std::to_string(date.year);
    case MaskToken::Kind::Literal:
      break;
  }
  return std::string(token.text);
}

// Only the first three characters count, in either case, so brief and full names both match,
// whatever follows those characters.
std::optional<int> MonthFromName(std::string_view field) {
  for (int month = 1; month <= 12; ++month) {
    if (EqualsNoCase(field.substr(0, kShortNameLength), LoadMonthNames()[month - 1].brief)) return month;
  }
  return std::nullopt;
}

// Takes the separators behind the field too.
std::string_view NextDateField(std::string_view& text) {
  const std::string_view field = Take(text, text.find_first_of(kFieldSeparators));
  Take(text, text.find_first_not_of(kFieldSeparators));
  return field;
}

// -1, which no date accepts, when the field does not begin with a number of a sensible size.
int LeadingNumber(std::string_view field) {
  int number = -1;
  std::from_chars(field.data(), field.data() + field.size(), number);
  return number;
}

}  // namespace

DateMaskTraits AnalyseDateMask(std::string_view mask) {
  DateMaskTraits traits;
  bool has_day = false;
  bool has_month = false;
  while (!mask.empty()) {
    const MaskToken token = ParseMaskToken(mask);
    // Three or more letters stand for the weekday's name, which says nothing about the order. In
    // `dddd, mmmm d` the month therefore comes before the day, and the order is `MonthFirst`.
    if (token.kind == MaskToken::Kind::Day && token.text.size() <= 2) {
      if (has_month && !has_day) traits.order = DateOrder::MonthFirst;
      has_day = true;
    } else if (token.kind == MaskToken::Kind::Month) {
      if (has_day && !has_month) traits.order = DateOrder::DayFirst;
      has_month = true;
    } else if (token.kind == MaskToken::Kind::Year) {
      traits.has_year = true;
    }
  }
  return traits;
}

// A day number outside the calendar's range gives an empty text, without even the mask's literals.
std::string FormatDateText(double serial, std::string_view mask) {
  const LibraryArithmetic arithmetic;
  const std::optional<CalendarDate> date = SplitDateSerial(serial);
  std::string text;
  while (date && !mask.empty()) text += FormatToken(ParseMaskToken(mask), *date, DayOfWeek(serial));
  return text;
}

std::optional<double> ParseDateText(std::string_view text, DateOrder order) {
  const LibraryArithmetic arithmetic;
  Take(text, text.find_first_not_of(" \t\r\n"));
  // Blank input is accepted as "no date"; an empty optional is kept for text that cannot be read.
  if (text.empty()) return 0;

  std::array<std::string_view, 3> fields;
  // All three fields are required. Whatever follows the third, such as a time, is not looked at.
  for (std::string_view& field : fields) {
    field = NextDateField(text);
    if (field.empty() || field.size() > kMaxFieldLength) return std::nullopt;
  }

  int year = LeadingNumber(fields[2]);
  // Short years belong to the 1900s here, so 7 becomes 1907. The -1 of an unreadable year stays as
  // it is and is refused later.
  if (year >= 0 && year < 100) year += 1900;
  // A month name settles the order by itself, so the names are tried before `order` is used.
  if (const std::optional<int> month = MonthFromName(fields[0])) {
    return MakeDateSerial(LeadingNumber(fields[1]), *month, year);
  }
  if (const std::optional<int> month = MonthFromName(fields[1])) {
    return MakeDateSerial(LeadingNumber(fields[0]), *month, year);
  }

  const bool day_first = order == DateOrder::DayFirst;
  int day = LeadingNumber(fields[day_first ? 0 : 1]);
  int month = LeadingNumber(fields[day_first ? 1 : 0]);
  // A month above 12 shows that the two were typed the other way round: 25/3/1999 read month first
  // becomes 25 March. When both are 12 or less, `order` decides, and when both are above 12 the
  // date is refused.
  if (month > 12 && day <= 12) std::swap(day, month);
  return MakeDateSerial(day, month, year);
}
