/*
 * Checks how typed text becomes a stored double and how that double is shown by a mask, edited,
 * exported and written as CSV. The larger tests are tables whose rows run through one loop. Typing
 * goes through `Enter`, which validates before it stores, and layouts use a made-up width table,
 * so no font is needed. Separators come from the locale settings, so a test that depends on them
 * holds a `LocaleScope` while it parses and formats.
 */
#include <array>
#include <cmath>

#include "fielddata/types/numbers/number_type.h"
#include "fielddata/types/type_support.h"

namespace {

// Every character is 10 wide, but for a narrow ")" and a "~" of no width.
std::array<uint16_t, 256> Widths() {
  std::array<uint16_t, 256> widths;
  widths.fill(10);
  widths[')'] = 4;
  widths['~'] = 0;
  return widths;
}

std::string Shown(const NUMBERDATATYPE& number) {
  const auto layout = number.LayoutNumber(Widths(), std::nullopt);
  return layout ? layout->text : "(error)";
}

const NumberMasks kMoney = {.positive = {.pattern = "$0.00", .grouping = true},
                            .negative = {.pattern = "(0.00)", .grouping = true}};
// A scale of 2 moves the decimal point two places: 7% is stored as 0.07 and shown as 7.0%, and a
// typed 50 without the sign is 0.5. The zero mask also serves an empty number, which is shown as
// nil.
const NumberMasks kPercent = {.positive = {.pattern = "0.0%", .scale = 2},
                              .zero = NUMBERFORMAT{.pattern = "\"nil\"", .scale = 2}};

// Without masks of its own a number shows zero as nothing but exports 0, and a lone minus counts
// as zero. Empty text gives no value, which is exported as nothing yet goes into CSV as 0. In the
// German rows points only group, so 1.2.3 is 123, and 1234,5 needs quotes to stay one CSV column.
TEST(Number, GoesFromTypedTextToValueToShownAndExportedText) {
  const struct {
    LocaleSettings locale;
    NumberMasks masks;
    const char* typed;
    std::optional<double> value;
    const char *shown, *edited, *exported, *csv;
  } kCases[] = {
      {kAmerican, {}, "1,234.5", 1234.5, "1234.50", "1234.5", "1234.5", "1234.5"},
      {kAmerican, {}, "  -.25 ", -0.25, "-0.25", "-0.25", "-0.25", "-0.25"},
      {kAmerican, {}, "0", 0, "", "", "0", "0"},
      {kAmerican, {}, "-", 0, "", "", "0", "0"},
      {kAmerican, {}, "", std::nullopt, "", "", "", "0"},
      {kAmerican, kMoney, "1234567.1", 1234567.1, "$1,234,567.10", "1234567.1", "1234567.1", "1234567.1"},
      {kAmerican, kMoney, "-999.995", -999.995, "(1,000.00)", "-999.995", "-999.995", "-999.995"},
      {kAmerican, kPercent, "7%", 0.07, "7.0%", "7%", "0.07", "0.07"},
      {kAmerican, kPercent, "50", 0.5, "50.0%", "50%", "0.5", "0.5"},
      {kAmerican, kPercent, "", std::nullopt, "nil", "", "", "0"},
      {kGerman, kMoney, "1.234,5", 1234.5, "$1.234,50", "1234,5", "1234,5", "\"1234,5\""},
      {kGerman, {}, "1.2.3", 123, "123,00", "123", "123", "123"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.typed);
    const LocaleScope locale(c.locale);
    NUMBERDATATYPE number;
    number.SetMasks(c.masks);
    // The 9 has to be gone afterwards, so the rows with empty text prove that the old value is
    // cleared.
    number.SetValue(9);
    EXPECT_EQ(Enter(number, c.typed), "");
    EXPECT_EQ(number.GetValue(), c.value);
    EXPECT_TRUE(number.IsDirty());
    EXPECT_EQ(Shown(number), c.shown);
    EXPECT_EQ(number.GetValueText(), c.edited);
    EXPECT_EQ(number.GetExportText(), c.exported);
    EXPECT_EQ(CsvOf(number), c.csv);
  }
}

TEST(Number, RefusesWithTheReason) {
  const struct {
    LocaleSettings locale;
    std::string typed;
    const char* message;
  } kCases[] = {
      {kAmerican, "1.2.3", "Only one decimal place allowed."},
      {kGerman, "1,2,3", "Only one decimal place allowed."},
      {kAmerican, "12a", "Invalid character for a number."},
      {kAmerican, "1e5", "Invalid character for a number."},
      {kAmerican, "--1", "Invalid character for a number."},
      {kAmerican, "1.234", "Too many digits following decimal point"},
      {kGerman, "1,234", "Too many digits following decimal point"},
      {kAmerican, "5%", "Percentage not allowed for this value."},
      {kAmerican, std::string(100, '1'), "100 digits maximum."},
      {kAmerican, std::string(99, '1'), ""},
  };
  for (const auto& c : kCases) {
    const LocaleScope locale(c.locale);
    NUMBERDATATYPE number;
    number.SetDecimalPlaces(2);
    EXPECT_EQ(Enter(number, c.typed), c.message) << c.typed;
  }
}

TEST(Number, PlainDigitsHaveTenDecimalsAtMostAndNoExponent) {
  const std::pair<double, const char*> kCases[] = {
      {0.1 + 0.2, "0.3"}, {2.0 / 3, "0.6666666667"}, {-1e-12, "0"},  {1e21, "1000000000000000000000"},
      {5e-324, "0"},      {9.99999999999, "10"},     {NAN, "!err!"},
  };
  for (const auto& [value, text] : kCases) EXPECT_EQ(FormatNumberDigits(value, false, {}), text);
  EXPECT_EQ(FormatNumberDigits(1e100, false, {}), "1" + std::string(100, '0'));  // Not its binary noise.
}

// Digits count from the first one that is not zero, so 0.000000000012345 survives, where ten
// decimals would leave 0. Longer numbers are rounded and filled with zeros, halves away from zero:
// -12345678905 becomes -12345678910.
TEST(Number, IsExportedWithTenSignificantDigitsAndNoExponent) {
  const std::pair<double, const char*> kCases[] = {
      {1234567.891234, "1234567.891"},
      {0.000000000012345, "0.000000000012345"},
      {-0.000123456789012, "-0.000123456789"},
      {12345678901234, "12345678900000"},
      {-12345678905, "-12345678910"},
      {9999999999.5, "10000000000"},
      {0.1 + 0.2, "0.3"},
      {2.0 / 3, "0.6666666667"},
      {-0.5, "-0.5"},
      {42, "42"},
      {0, "0"},
      {-0.0, "0"},
      {1e21, "1000000000000000000000"},
      {NAN, "!err!"},
  };
  for (const auto& [value, text] : kCases) EXPECT_EQ(FormatSignificantDigits(value, 10, {}), text) << value;
  // The digits are those of the shortest text that reads back as this double, a single 5, and not
  // of its exact value, which begins with 4.94.
  EXPECT_EQ(FormatSignificantDigits(5e-324, 10, {}), "0." + std::string(323, '0') + "5");
  EXPECT_EQ(FormatSignificantDigits(-1234.5, 10, {.decimal = ','}), "-1234,5");
}

TEST(NumberMask, PlacesDigitsAmongItsLiterals) {
  const struct {
    const char* pattern;
    bool grouping;
    double value;
    const char* text;
  } kCases[] = {
      {"0.00", false, 0.05, "0.05"},
      {"0", false, 2.5, "3"},
      {"#.##", false, 0.5, ".5"},
      {"0.0#", false, 2, "2.0"},
      {"0.##", false, 1.05, "1.05"},
      {"??0.0?", false, 5, "  5.0 "},
      {".00", false, 12.5, "12.50"},
      {"$.00", false, 12.5, "$12.50"},
      {"0.0.0", false, 1.25, "1.25"},
      {"0,0", false, 1234, "123,4"},
      {"0", true, 999, "999"},
      {"0000000", true, 1234, "0001,234"},
      {"(000) 000-0000", false, 5551234567, "(555) 123-4567"},
      {"0\" #0.\"", false, -7, "7 #0."},
      {"none", true, 1234, "none"},
      {"0_", false, 1, "1"},
      {"\"open 0", false, 1, "open 0"},
  };
  // Grouping leaves padding zeros alone, so 1234 in seven places is 0001,234. An unclosed quote
  // runs to the end of the pattern. The layout adds no sign, so -7 shows as 7 unless the pattern
  // itself has a minus.
  for (const auto& c : kCases) {
    const NUMBERFORMAT mask = {.pattern = c.pattern, .grouping = c.grouping};
    EXPECT_EQ(mask.Layout(c.value, Widths(), 500, {}).text, c.text) << c.pattern;
  }
}

// An underscore leaves a blank as wide as the next character, here 4. A star repeats the next
// character in the room left over: at 89 the five characters of $1.50 take 50, and the other 39
// hold three points. At 39 there is no room for 1.50, so nothing is filled, but no digit is cut
// off either.
TEST(NumberMask, BlanksAndFillsTakeUpTheirWidths) {
  const auto lay_out = [](const char* pattern, int width) {
    return NUMBERFORMAT{.pattern = pattern}.Layout(1.5, Widths(), width, {});
  };
  EXPECT_EQ(lay_out("0.0_)", 100).widths, (std::vector{10, 10, 10, 4}));
  EXPECT_EQ(lay_out("$*.0.00", 89).text, "$...1.50");
  EXPECT_EQ(lay_out("*.0.00", 39).text, "1.50");
  EXPECT_EQ(lay_out("*~0.00", 100).text, "1.50");
  EXPECT_LT(lay_out("*.0", INT_MAX).text.size(), 10000u);
}

TEST(NumberMask, CopesWithWhatAFileMayHold) {
  const LocaleScope locale(kAmerican);
  NUMBERDATATYPE number;
  number.SetMasks({.positive = {.pattern = "0." + std::string(30000, '0'), .grouping = true}});
  number.SetValue(1e308);
  // 1e308 has 309 integer digits with 102 separators among them, (309 - 1) / 3 rounded down. The
  // point and its 30000 decimals make up the rest.
  EXPECT_EQ(Shown(number).size(), 309u + 102 + 30001);
  number.SetMasks({.positive = {.scale = 32767}});
  // 1.0 fails through the scale alone, as 10 to the power of 32767 is beyond a double. The other
  // two are not finite to begin with.
  for (const double value : {1.0, double{NAN}, -HUGE_VAL}) {
    number.SetValue(value);
    EXPECT_EQ(Shown(number), "(error)");
  }
}

// The default belongs to the counter it was set at: 1005 at counter 5 gives 1005 + (7 - 5) = 1007
// at counter 7. An empty default empties the number on a reset and also switches the auto
// increment off.
TEST(Number, AnAutoIncrementDefaultCountsFromTheCounter) {
  NUMBERDATATYPE number;
  number.SetAutoIncrement(true);
  ASSERT_TRUE(number.SetDefaultText("1005", 5));
  number.ResetToDefault(7);
  EXPECT_EQ(number.GetValue(), 1007);
  EXPECT_EQ(number.GetDefaultText(1234567), "1235567");
  ASSERT_TRUE(number.SetDefaultText(""));
  number.ResetToDefault(7);
  EXPECT_TRUE(number.IsEmpty());
  EXPECT_FALSE(number.IsAutoIncrement());
}

}  // namespace
