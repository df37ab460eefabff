/*
 * Reads the user's number and date conventions from the "Intl" section of the profile, once, and
 * keeps them in one shared object that callers can change. Number text is localized from that
 * object.
 */
#include "model/system/locale.h"

#include <windows.h>

namespace {

std::string ReadSetting(const char* key, const char* fallback) {
  char value[80];
  // An empty setting also gives the fallback, so callers can take the first character.
  return GetProfileString("Intl", key, fallback, value, sizeof value) > 0 ? value : fallback;
}

}  // namespace

LocaleSettings LocaleSettings::FromProfile() {
  LocaleSettings settings;
  settings.decimal_separator = ReadSetting("sDecimal", ".").front();
  settings.thousand_separator = ReadSetting("sThousand", ",").front();
  // Grouping by a blank, or by nothing, reads as the default, which would swallow a decimal comma: 1,5 would be 15.
  if (settings.thousand_separator == settings.decimal_separator) settings.thousand_separator = ' ';
  settings.SetShortDateFormat(ReadSetting("sShortDate", "m/d/yy"));
  return settings;
}

void LocaleSettings::SetShortDateFormat(std::string_view format) {
  date_order = format.starts_with('m') || format.starts_with('M') ? DateOrder::MonthFirst : DateOrder::DayFirst;
  // The first character that is not a date letter separates: dd.MM.yyyy gives day first and a dot.
  const size_t separator = format.find_first_not_of("dDmMyY");
  date_separator = separator == std::string_view::npos ? '/' : format[separator];
}

LocaleSettings& GetLocaleSettings() {
  static LocaleSettings settings = LocaleSettings::FromProfile();
  return settings;
}

// One pass over the characters keeps swapped separators apart: 1,234.5 becomes 1.234,5 where the
// user's are a dot and a comma.
std::string LocalizeNumberText(std::string_view text) {
  std::string localized(text);
  for (char& character : localized) {
    if (character == ',') {
      character = GetThousandSeparator();
    } else if (character == '.') {
      character = GetDecimalSeparator();
    }
  }
  return localized;
}
