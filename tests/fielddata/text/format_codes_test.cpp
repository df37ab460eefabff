/*
 * Checks the codes that carry formats inside a text: an ESC, a letter, two digit bytes and a
 * closing ESC. The tests go from the bytes of single codes to the buffer, which discards what is
 * malformed, and the cursor, which steps through letters and codes. Digits may equal control
 * bytes, so codes have to be read as units and not searched for an ESC.
 */
#include <gmock/gmock.h>

#include "fielddata/text/text_cursor.h"
#include "fielddata/text/text_samples.h"
#include "model/fonts/typeface_table.h"

namespace {

TEST(FormatCodes, HaveTheDigitsThatStoredFilesHold) {
  const std::pair<uint16_t, std::string> cases[] = {{0xFFFE, "\x01\xFF"}, {0, "\x01\x01"},   {126, "\x01\x7F"},
                                                    {127, "\x02\x81"},    {240, "\x02\xF2"}, {255, "\x02\x01"},
                                                    {280, "\x02\x1A"}};
  for (const auto& [value, digits] : cases) EXPECT_EQ(Code('P', value), "\x1BP" + digits + "\x1B") << value;
}

TEST(FormatCodes, NeverHoldAZeroAndReadBack) {
  for (int value = 0; value <= 0xFFFF; ++value) {
    const std::string code = Code('P', value);
    ASSERT_EQ(code.find('\0'), std::string::npos) << value;
    // Above 32000 only the absence of zeros is checked, except for the value that means mixed,
    // which must read back exactly.
    if (value > 32000 && value != kMixedCodeValue) continue;
    // Values such as 254 and 509, with a remainder of 254, come back one higher.
    ASSERT_EQ(SplitFormatCode(code).value, value % 255 == 254 && value != kMixedCodeValue ? value + 1 : value);
  }
}

TEST(FormatCodes, ChangeOnlyTheirOwnMember) {
  const TEXTBUFFER buffer(Code('r', 255) + Code('Z', 1) + Code('U', 5) + "x" + Code('d', 7));
  CHARFORMAT expected = Only(&CHARFORMAT::underline, UnderlineKind::Double);
  EXPECT_EQ(TEXTCURSOR(buffer, buffer.End()).GetFormat(), expected);
  expected.colour = 0xFFFFFF;
  // Offset 15 lies behind three codes of five bytes, just before "x". The colour holds there, but
  // no longer after the 'd' code.
  EXPECT_EQ(TEXTCURSOR(buffer, 15).GetFormat(), expected);
}

TEST(FormatCodes, AutomaticColourIsWrittenAsBlack) {
  EXPECT_EQ(EncodeFormatChange(CHARFORMAT::AllMixed(), Only(&CHARFORMAT::colour, CHARFORMAT::kAutomaticColour)),
            Code('r', 0) + Code('g', 0) + Code('b', 0));
}

TEST(FormatCodes, ABufferDropsStrayControlBytesAndKeepsItsEndMark) {
  // The digits of 280 include 0x1A, a byte that is dropped when it stands alone. Inside a whole
  // code it must stay.
  const std::string whole_codes = Code('P', 280) + Code('P', 281) + Code('Z', 9);
  TEXTBUFFER buffer(
      "a\x1B"
      "b\x1A"
      "cde" +
      whole_codes + "f\x1BP\x01" + std::string(1, '\0') + "\x1Bgone");
  // The zero ends the text, so the last code is incomplete: it loses its ESC and the rest remains
  // as plain characters.
  EXPECT_EQ(buffer.GetText(), "abcde" + whole_codes + "fP\x01");

  // A range past the end is cut to the text.
  buffer.Replace({0, 1000}, "");
  EXPECT_EQ(buffer.End(), 0u);
  EXPECT_EQ(buffer[0], kEndOfText);
}

TEST(FormatCodes, AreRemovedWhereAFormatOverridesThem) {
  EXPECT_EQ(RemoveOverriddenCodes(Code('B', 1) + Code('P', 280) + "a" + Code('g', 3) + Code('O', 0),
                                  Only(&CHARFORMAT::bold, 0)),
            Code('P', 280) + "a" + Code('g', 3) + Code('O', 0));
}

TEST(FormatCodes, TypefacesAreTranslatedIntoTheApplicationsTable) {
  TYPEFACETABLE other = TYPEFACETABLE::Empty();
  // The table was empty, so the typeface gets index 0 there while it has 2 in the application's.
  // The mixed value is no index and is left alone.
  other.FindOrAdd(*GetTypefaceTable().GetAt(2));
  EXPECT_EQ(TranslateTypefaceCodes(Code('T', 0) + "a" + Code('T', kMixedCodeValue), other),
            Code('T', 2) + "a" + Code('T', kMixedCodeValue));
}

TEST(TextCursor, StepsOverCodesButStopsAtABarrier) {
  const TEXTBUFFER buffer("a" + Code('P', 281) + "b" + Code('O', 0) + Code('B', 1) + "c");
  TEXTCURSOR cursor(buffer);
  std::vector<size_t> stops;
  while (cursor.StepForward()) stops.push_back(cursor.GetOffset());
  while (cursor.StepBack()) stops.push_back(cursor.GetOffset());
  // "b" is at 6 and the barrier at 7, with "c" behind two codes at 17. Both directions stop at 7,
  // whereas the code after "a" is passed in one step with it.
  EXPECT_THAT(stops, testing::ElementsAre(6, 7, 18, 17, 7, 6, 0));
}

}  // namespace
