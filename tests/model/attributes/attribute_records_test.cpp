/*
 * Pins the stored bytes of frames, fills, shadows and character formats, and what these objects
 * make of bytes read back. ReadAttribute turns hex into an attribute and ExpectStoredAs checks the
 * way back, so one literal can serve both directions. The table tests depend on shared state
 * instead: the compact mode, the current index and the tables set up by an AttributeTablesScope.
 */
#include <gtest/gtest.h>

#include "framework/base/scope.h"
#include "model/objects/object_fixtures.h"
#include "support/files.h"
#include "support/record_bytes.h"

namespace {

template <class Attribute, class... Extra>
Attribute ReadAttribute(std::string_view hex, const Extra&... extra) {
  Attribute attribute;
  ReadFrom(FromHex(hex), [&](RECORDARCHIVE& records) { attribute.Read(records, extra...); });
  return attribute;
}

template <class Attribute>
void ExpectStoredAs(const Attribute& attribute, RecordTag section, std::string_view hex) {
  // The comparison is of whole sections, so the expected hex has to include the leading section
  // tag and the closing FF.
  EXPECT_EQ(WrittenBy([&](RECORDARCHIVE& records) { attribute.Write(records, section); }), FromHex(hex));
}

TEST(AttributeRecords, HaveTheirBytes) {
  BORDER frame = FrameOfWidth(80);
  frame.SetStyle(LineStyle::Dotted);
  frame.SetLineCount(2);
  frame.SetColour(RGB(1, 2, 3));
  frame.SetRoundedFlag(true);
  frame.SetRounded(true);
  // Numbers are little-endian. After section tag 03, record 81 has 9 bytes: style 03, width 50 00
  // = 80, line count 2 and the colour. Record 82 holds the rounded flag and FA 00 = 250, the
  // rounding that goes with this width.
  constexpr auto kFrame = "03 81 09 00 03 50 00 02 00 01 02 03 00 82 04 00 01 00 FA 00 FF";
  ExpectStoredAs(frame, kBorderSection, kFrame);
  EXPECT_EQ(ReadAttribute<BORDER>(kFrame), frame);

  const BASICSHADE fill(kRed, kBlue, 13);
  constexpr auto kFill = "02 82 0C 00 FF 00 00 00 00 00 FF 00 0D 00 00 00 FF";
  ExpectStoredAs(fill, kShadeSection, kFill);
  EXPECT_EQ(ReadAttribute<BASICSHADE>(kFill), fill);

  const SHADOW shadow(kRed, -40, 60);
  // The offsets are stored in the reverse of the constructor's order: 3C 00 = 60 comes first, then
  // D8 FF = -40 as a signed 16-bit number.
  constexpr auto kShadow = "05 81 08 00 FF 00 00 00 3C 00 D8 FF FF";
  ExpectStoredAs(shadow, kShadowSection, kShadow);
  EXPECT_EQ(ReadAttribute<SHADOW>(kShadow), shadow);

  const CHARFORMAT format{.bold = 1, .underline = UnderlineKind::Double, .colour = kBlue, .typeface = 1, .size = 200};
  constexpr auto kFormat = "04 81 0C 00 01 00 00 05 00 00 FF 00 01 00 C8 00 FF";
  ExpectStoredAs(format, kCharFormatSection, kFormat);
  EXPECT_EQ(ReadAttribute<CHARFORMAT>(kFormat, GetTypefaceTable()), format);
}

TEST(AttributeRecords, OldPlainWhiteFillIsTransparent) {
  // Only the exact old pattern counts as transparent: a second colour of FF FF FF with 00 00 after
  // it. Changing the last number to 1, or the white by one step to FE, gives an ordinary fill.
  EXPECT_TRUE(ReadAttribute<BASICSHADE>("02 81 0A 00 00 00 00 00 FF FF FF 00 00 00 FF").IsTransparent());
  EXPECT_FALSE(ReadAttribute<BASICSHADE>("02 81 0A 00 00 00 00 00 FF FF FF 00 01 00 FF").IsTransparent());
  EXPECT_FALSE(ReadAttribute<BASICSHADE>("02 81 0A 00 00 00 00 00 FE FF FF 00 00 00 FF").IsTransparent());
}

TEST(AttributeRecords, StoredRoundingLastsUntilTheFrameIsCopiedOrWidened) {
  BORDER frame;
  // The flag is stored as 2, which does not read as rounded, while the stored rounding 21 00 = 33
  // is kept. Copying or setting the width replaces 33 by a value derived from the width: 144 up to
  // 75, 250 from 76.
  ReadFrom(FromHex("03 90 01 00 07 82 04 00 02 00 21 00 FF"), [&](RECORDARCHIVE& records) { frame.Read(records); });
  EXPECT_FALSE(frame.GetRoundedFlag());
  EXPECT_EQ(frame.GetRounding(), 33);
  EXPECT_EQ(BORDER(frame).GetRounding(), 144);
  frame.SetWidth(75);
  EXPECT_EQ(frame.GetRounding(), 144);
  frame.SetWidth(76);
  EXPECT_EQ(frame.GetRounding(), 250);
}

TEST(AttributeRecords, FrameWiderThanTwoInchesKeepsItsWidthAndIsDrawnTwoInchesWide) {
  // The widths are 5000 and 65535, both above 2880, which is two inches at 1440 units to the inch.
  for (const char* width : {"88 13", "FF FF"}) {
    const std::string stored = std::string("03 81 09 00 01 ") + width + " 01 00 00 00 00 00 82 04 00 00 00 00 00 FF";
    const BORDER frame = ReadAttribute<BORDER>(stored);
    ExpectStoredAs(frame, kBorderSection, stored);

    const CRect rect(1500, 1500, 7500, 4500);
    ObjectCanvas wide({600, 400});
    ObjectCanvas widest({600, 400});
    frame.Draw(wide.context, rect, Figure::Box);
    FrameOfWidth(2880).Draw(widest.context, rect, Figure::Box);
    EXPECT_TRUE(wide.picture == widest.picture) << width;
    // Two blank pictures would be equal as well, so something black must have been drawn.
    EXPECT_GT(wide.Count(kBlack), 0) << width;
  }
}

TEST(CharFormat, MergeTakesOnlyWhatIsNotMixed) {
  CHARFORMAT format{.bold = 1, .colour = kRed};
  CHARFORMAT change = CHARFORMAT::AllMixed();
  change.size = 400;
  change.underline = UnderlineKind::Words;
  format.MergeFrom(change);
  EXPECT_EQ(format, (CHARFORMAT{.bold = 1, .underline = UnderlineKind::Words, .colour = kRed, .size = 400}));
}

TEST(AttributeTables, CompactModeStoresEachValueOnce) {
  const BORDER thin = FrameOfWidth(20);
  const BORDER thick = FrameOfWidth(90);
  std::array<ATTRINDEX, 3> indices;
  const Bytes section = WrittenBy([&](RECORDARCHIVE& records) {
    SetCompactMode(true);
    // The mode and the index pointer outlive this function's locals unless they are reset, and the
    // pointer would then dangle into `indices`.
    const ScopeExit leave([] { SetCompactMode(false), SetCurrentAttributeIndex(nullptr); });
    const AttributeTablesScope tables;
    for (size_t i = 0; i < indices.size(); ++i) {
      SetCurrentAttributeIndex(&indices[i]);
      (i == 1 ? thick : thin).Write(records, kBorderSection);
    }
    // The current index is still that of the last loop pass, so the fill's number ends up in
    // indices[2].
    SolidFill(kRed).Write(records, kShadeSection);
    WriteAttributeTables(records, 46);
  });
  EXPECT_EQ(indices[2].border, indices[0].border);
  EXPECT_EQ(section[0], 46);

  const AttributeTablesScope tables;
  ReadFrom(section, [](RECORDARCHIVE& records) { ReadAttributeTables(records, TYPEFACETABLE::Empty()); });
  EXPECT_EQ(*GetBorderByIndex(indices[1].border), thick);
  EXPECT_EQ(*GetShadeByIndex(indices[2].shade), SolidFill(kRed));
  // Three frames were written but only two differ, so the table ends after indices 0 and 1.
  EXPECT_EQ(GetBorderByIndex(2), nullptr);
  EXPECT_EQ(GetShadowByIndex(indices[0].shadow), nullptr);
}

TEST(AttributeTables, ElementInheritsWhatItsRecordsLeaveOut) {
  const AttributeTablesScope tables;
  // The second frame has a record 81 only. Its round corners come from record 82 of the element
  // before it.
  ReadFrom(FromHex("2E 64 03 82 04 00 01 00 90 00 FF 03 81 09 00 01 3C 00 01 00 00 00 00 00 FF FF FF"),
           [](RECORDARCHIVE& records) { ReadAttributeTables(records, TYPEFACETABLE::Empty()); });
  EXPECT_TRUE(GetBorderByIndex(1)->HasRoundCorners());
}

}  // namespace
