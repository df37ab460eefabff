/*
 * Follows the way from a stored typeface index to a selected font: typeface tables are read and
 * merged, logical fonts made from them, characters measured, and fonts pooled for device contexts.
 * Table sections are written with WrittenBy and read back with ReadFrom. The pool tests compare
 * counts of GDI objects, so whatever the system creates just once must exist before the first
 * count.
 */
#include <gtest/gtest.h>

#include "model/fonts/font_cache.h"
#include "model/fonts/font_pool.h"
#include "model/fonts/log_font.h"
#include "model/objects/object_fixtures.h"
#include "support/leaks.h"
#include "support/record_bytes.h"

namespace {

void WritePadded(RECORDARCHIVE& records, std::string name, size_t size) {
  name.resize(size);
  records.WriteChars(name);
}

// Adding a face that is already there gives back its index. The name has to be in the table, since
// the result of FindByName is dereferenced at once.
uint16_t IndexOf(const char* name) { return GetTypefaceTable().FindOrAdd(*GetTypefaceTable().FindByName(name)); }

TEST(TypefaceTable, StoredIndicesCountRecordsEvenWhenFacesRepeat) {
  const std::string too_long(33, 'n');
  const Bytes section = WrittenBy([&](RECORDARCHIVE& records) {
    records.WriteGroup(40, [&] {
      for (const std::string& name : std::vector<std::string>{"Same", "Same", "!!VL DUMMY TYPEFACE!!", too_long}) {
        records.WriteRecord(0x81, [&] { WritePadded(records, name, 35); });
      }
    });
  });
  TYPEFACETABLE stored = TYPEFACETABLE::Empty();
  ReadFrom(section, [&](RECORDARCHIVE& records) { stored.Read(records); });

  TYPEFACETABLE table;
  const int standard = table.GetCount();
  // The first new face lands at `standard`, one past the built-in ones. The repeated name still
  // uses up stored index 1, or 2 and 3 below would point at the wrong records.
  EXPECT_EQ(table.ImportFrom(stored, 0), standard);
  EXPECT_EQ(table.ImportFrom(stored, 1), standard);
  // The dummy name gives face 0, as does an index past the records.
  EXPECT_EQ(table.ImportFrom(stored, 2), 0);
  // A LOGFONT face name holds 31 characters beside its terminating zero.
  EXPECT_EQ(table.GetAt(table.ImportFrom(stored, 3))->GetName(), too_long.substr(0, 31));
  EXPECT_EQ(table.ImportFrom(stored, 500), 0);
}

TEST(TypefaceTable, FacesDifferByFamilyButNotByPitch) {
  TYPEFACETABLE table = TYPEFACETABLE::Empty();
  EXPECT_EQ(table.FindOrAdd({"Face", FF_ROMAN, ANSI_CHARSET}), 0);
  EXPECT_EQ(table.FindOrAdd({"Face", FF_SWISS, ANSI_CHARSET}), 1);
  EXPECT_EQ(table.FindOrAdd({"Face", FF_SWISS | VARIABLE_PITCH, ANSI_CHARSET}), 1);

  const Bytes section = WrittenBy([&](RECORDARCHIVE& records) { table.Write(records, 40); });
  // The group's tag and end take 2 bytes, and each face 38: a tag, a two-byte length and 35 bytes
  // of data.
  ASSERT_EQ(section.size(), 2 + 2 * 38u);
  EXPECT_THAT(std::span(section).last(4),
              testing::ElementsAre(0, FF_SWISS | VARIABLE_PITCH, ANSI_CHARSET, kEndOfGroup));
}

TEST(TypefaceTable, OldSectionMatchesNamesWithInstalledFaces) {
  const Bytes section = WrittenBy([&](RECORDARCHIVE& records) {
    records.WriteGroup(44, [&] {
      for (const char* name : {"No Such Face", "Arial", "times new"}) {
        records.WriteGroup('-', [&] { records.WriteRecord(0x81, [&] { WritePadded(records, name, 32); }); });
      }
    });
  });
  TYPEFACETABLE stored = TYPEFACETABLE::Empty();
  ReadFrom(section, [&](RECORDARCHIVE& records) { stored.ReadOld(records); });
  // A name without an installed match becomes the dummy, so the faces after it keep their indices.
  // The start of a name is enough for a match, without regard to case.
  EXPECT_EQ(stored.GetAt(0)->GetName(), "!!VL DUMMY TYPEFACE!!");
  EXPECT_EQ(stored.GetAt(1)->GetName(), "Arial");
  EXPECT_EQ(stored.GetAt(2)->GetName(), "Times New Roman");
}

TEST(LogFont, FaceThatCannotBeTurnedIsReplaced) {
  // Despite its name, this bit is set in tmPitchAndFamily for a font of variable pitch.
  constexpr uint8_t kVariable = TMPF_FIXED_PITCH;
  const TYPEFACE face("Face", 0, ANSI_CHARSET);
  // TrueType and plain vector faces can be turned and stay. The others are replaced by pitch and
  // family, a fixed pitch giving Courier New.
  for (const auto& [traits, name] : {std::pair(TMPF_TRUETYPE | TMPF_DEVICE, "Face"),
                                     {TMPF_VECTOR, "Face"},
                                     {TMPF_VECTOR | TMPF_DEVICE, "Courier New"},
                                     {kVariable | FF_SWISS, "Arial"},
                                     {kVariable | FF_ROMAN, "Times New Roman"}}) {
    EXPECT_EQ(FindRotatable(GetTypefaceTable(), face, traits).GetName(), name);
  }
  EXPECT_EQ(&FindRotatable(TYPEFACETABLE::Empty(), face, kVariable | FF_SWISS), &face);
  EXPECT_STREQ(MakeLogFont({.typeface = 60000}, 900).lfFaceName, "Times New Roman");
}

TEST(FontCache, MeasuresInTwipsAtEachScale) {
  FONTCACHE cache;
  const CHARFORMAT courier{.typeface = IndexOf("Courier New"), .size = 240};  // Ten characters to the inch.
  EXPECT_NEAR(cache.GetMetrics(OutputKind::Screen, {}, courier).tallest.tmHeight, 272, 20);
  EXPECT_NEAR(cache.GetPrinterCharWidths({}, courier)['i'], 144, 8);

  ObjectCanvas canvas;
  const auto width_of_i = [&] { return cache.GetDeviceCharWidths(canvas.dc, OutputKind::Screen, {}, courier)['i']; };
  // Ten to the inch is 1440 / 10 = 144 twips, or 9.6 pixels of 15 twips. The screen font has whole
  // pixels, 10 of them, hence 150. The finer scale below comes closer, and must not get the widths
  // cached for this one.
  EXPECT_EQ(width_of_i(), 150);
  canvas.context.SetViewportExt(960, 960);
  EXPECT_NEAR(width_of_i(), 144, 1);
}

TEST(FontPool, RestoresEachDeviceContextAndKeepsFewFonts) {
  ObjectCanvas first;
  ObjectCanvas second;
  SetTextColor(first.dc, kBlue);
  const HGDIOBJ original = GetCurrentObject(first.dc, OBJ_FONT);
  {
    // The first font of its face that the process selects makes objects that the system keeps for good.
    FONTPOOL once;
    ASSERT_TRUE(once.SelectFont(first.context, {.size = 99}));
    once.RestoreFont(first.context);
  }
  const int objects = CountGdiObjects();

  FONTPOOL pool;
  // Nothing is restored in between, so the pool must remember the font that was there before the
  // first of these.
  for (uint16_t size = 100; size < 150; ++size)
    ASSERT_TRUE(pool.SelectFont(first.context, {.colour = kRed, .size = size}));
  ASSERT_TRUE(pool.SelectFont(second.context, {.colour = CHARFORMAT::kAutomaticColour}));
  EXPECT_EQ(GetTextColor(first.dc), kRed);
  EXPECT_EQ(GetTextColor(second.dc), kBlack);
  pool.RestoreFont(second.context);
  pool.RestoreFont(first.context);
  EXPECT_EQ(GetCurrentObject(first.dc, OBJ_FONT), original);
  EXPECT_EQ(GetTextColor(first.dc), kBlue);
  // Far more fonts were selected, but the pool keeps 20.
  EXPECT_EQ(CountGdiObjects(), objects + 20);
}

// A held context keeps the last font between texts, even while newer fonts push that one out of the pool.
TEST(FontPool, HeldContextKeepsALiveFontAndGetsItsOwnBack) {
  ObjectCanvas canvas;
  SetTextColor(canvas.dc, kBlue);
  const HGDIOBJ original = GetCurrentObject(canvas.dc, OBJ_FONT);

  FONTPOOL pool;
  pool.Hold(canvas.dc);
  ASSERT_TRUE(pool.SelectFont(canvas.context, {.colour = kRed, .size = 100}));
  const int objects = CountGdiObjects();  // One font in the pool, and whatever the first font made once.
  const HGDIOBJ pooled = GetCurrentObject(canvas.dc, OBJ_FONT);
  // On a held context this puts back the colour but leaves the pooled font selected until Unhold.
  pool.RestoreFont(canvas.context);
  EXPECT_EQ(GetCurrentObject(canvas.dc, OBJ_FONT), pooled);
  EXPECT_EQ(GetTextColor(canvas.dc), kBlue);

  for (uint16_t size = 101; size < 150; ++size) {
    ASSERT_TRUE(pool.SelectFont(canvas.context, {.colour = kRed, .size = size}));
    pool.RestoreFont(canvas.context);
    // GetObjectType gives 0 for a deleted handle, so this would show a font that was dropped from
    // the pool while still selected.
    ASSERT_EQ(GetObjectType(GetCurrentObject(canvas.dc, OBJ_FONT)), static_cast<DWORD>(OBJ_FONT)) << size;
  }
  pool.Unhold(canvas.dc);
  EXPECT_EQ(GetCurrentObject(canvas.dc, OBJ_FONT), original);
  // The earlier count included one pooled font, so 19 more make the same limit of 20.
  EXPECT_EQ(CountGdiObjects(), objects + 19);
}

}  // namespace
