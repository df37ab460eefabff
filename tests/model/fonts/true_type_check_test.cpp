/*
 * Tries the check of TrueType files from two sides: fonts that the system draws with must pass,
 * and the carried font must be refused after each of many single damages. SoundFont holds a fresh
 * copy of the carried font and turns table names and glyph numbers into positions in the file. A
 * damage changes the file through them, and the result goes to IsSoundTrueTypeFile. The undamaged
 * font passes, so a refusal is owed to the damage.
 */
#include "model/fonts/true_type_check.h"

#include <gmock/gmock.h>

#include <functional>

#include "framework/gdi/device_context.h"
#include "model/fonts/font_families.h"
#include "support/carried_fonts.h"
#include "support/font_files.h"

namespace {

constexpr uint32_t kTrueTypeVersion = 0x00010000;

// Where the fields are that the damages below change, from the start of their tables.
constexpr size_t kHeaderMagicAt = 12;
constexpr size_t kOffsetSizeAt = 50;
constexpr size_t kGlyphCountAt = 4;
constexpr size_t kMetricsFormatAt = 32;
constexpr size_t kLongMetricsCountAt = 34;
constexpr size_t kPostScriptGlyphCountAt = 32;
constexpr size_t kOs2Version0Size = 78;
constexpr size_t kHeaderBoundsAt = 36;
constexpr size_t kUnitsPerEmAt = 18;
constexpr size_t kAscenderAt = 4;
constexpr size_t kWindowsAscentAt = 74;
constexpr uint16_t kArgumentsAreWords = 0x0001;
// This flag lies in the low byte of a part's flags and is used on that byte alone, hence its type.
constexpr uint8_t kArgumentsAreOffsets = 0x02;
// In the character map; each subtable's record holds a platform, an encoding and an offset.
constexpr size_t kSubtablesAt = 4;
constexpr size_t kSubtableRecordSize = 8;
// The third record, at 4 + 2 * 8 = 20.
constexpr size_t kWindowsRecordAt = kSubtablesAt + 2 * kSubtableRecordSize;
constexpr size_t kFirstNameLengthAt = 6 + 8;  // After the naming table's header and the name's first four fields.
constexpr size_t kSegmentCountAt = 6;
// In a map of segments, four arrays of equal length begin here: last codes, first codes, deltas
// and range offsets, with two spare bytes after the first array.
constexpr size_t kLastCodesAt = 14;
constexpr size_t kGlyphHeaderSize = 10;
constexpr size_t kGlyphMostXAt = 6;
constexpr size_t kPartGlyphAt = kGlyphHeaderSize + 2;  // After the first part's flags.
constexpr size_t kPartOffsetAt = kPartGlyphAt + 2;

// The fields of `MakeCarriedFontFile`'s font that the damages need: it has short glyph offsets, and a Windows
// character map of segments as its third subtable.
class SoundFont {
 public:
  SoundFont() : file(MakeCarriedFontFile()) {}

  // Looks the table up on each call, so a position stays right after a damage has moved the table.
  // It counts from the start of the file.
  size_t At(std::string_view tag, size_t offset = 0) const { return FindFontTable(file, tag).offset + offset; }
  uint16_t GlyphCount() const { return Get16(file, At("maxp", kGlyphCountAt)); }
  uint16_t LongMetricsCount() const { return Get16(file, At("hhea", kLongMetricsCountAt)); }
  // Short offsets are stored halved: a stored 50 stands for byte 100 of the outlines.
  size_t Glyph(uint16_t glyph) const { return At("glyf", 2 * size_t{Get16(file, At("loca", 2 * glyph))}); }
  // A composite glyph has a negative contour count, and a glyph without an outline has the same
  // offset as the next. The loop has no limit, so the font must contain a glyph of the kind asked
  // for.
  uint16_t FirstGlyph(bool composite) const {
    for (uint16_t glyph = 0;; ++glyph) {
      if (Glyph(glyph + 1) > Glyph(glyph) && (int16_t(Get16(file, Glyph(glyph))) < 0) == composite) return glyph;
    }
  }
  size_t WindowsMap() const {
    const size_t record = At("cmap", kWindowsRecordAt);
    // Platform 3 with encoding 1 is Windows with Unicode. The offset that follows counts from the
    // start of the table.
    EXPECT_EQ(Get32(file, record), 0x00030001u);
    return At("cmap", Get32(file, record + 4));
  }
  void Rename(std::string_view tag, std::string_view to) { RenameFontTable(file, tag, to); }
  void SetLength(std::string_view tag, size_t length) { SetFontTableLength(file, tag, length); }
  void Move(std::string_view tag, ptrdiff_t by) { MoveFontTable(file, tag, by); }

  Bytes file;
};

// Every font that Windows can draw with passes, whatever its tables.
TEST(TrueTypeCheck, EveryTrueTypeFontOfTheSystemIsSound) {
  const CClientDC screen(nullptr);
  int checked = 0;
  for (const DeviceFont& family : ListFontFamilies(screen)) {
    if (!(family.metrics.tmPitchAndFamily & TMPF_TRUETYPE)) continue;
    const CFont font(CreateFontIndirectA(&family.description));
    const SelectScope selection(screen, font);
    // Called without a buffer, GetFontData gives the size; table 0 at offset 0 stands for the
    // whole file.
    Bytes file(GetFontData(screen, 0, 0, nullptr, 0));
    GetFontData(screen, 0, 0, file.data(), file.size());
    if (file.size() < 4 || Get32(file, 0) != kTrueTypeVersion) continue;  // Collections and compact outlines.
    EXPECT_TRUE(IsSoundTrueTypeFile(file)) << family.description.lfFaceName;
    ++checked;
  }
  // Guards against a loop that skips every font and so proves nothing.
  EXPECT_GE(checked, 4);
  EXPECT_TRUE(IsSoundTrueTypeFile(MakeCarriedFontFile()));
}

// Each entry pairs a name for the failure message with a change that breaks the font. Several go
// just one step past a limit, such as one advance more than there are glyphs, and so pin where the
// limit lies.
TEST(TrueTypeCheck, AFontWhoseTablesAreMissingDamagedOrAtOddsIsRefused) {
  const std::vector<std::pair<const char*, std::function<void(SoundFont&)>>> damages = {
      {"no OS/2 table", [](SoundFont& font) { font.Rename("OS/2", "OS/3"); }},
      {"no character map", [](SoundFont& font) { font.Rename("cmap", "cmaq"); }},
      {"no PostScript table", [](SoundFont& font) { font.Rename("post", "posu"); }},
      {"a tag that is not letters", [](SoundFont& font) { font.Rename("head", "hea\x01"); }},
      {"a table named twice", [](SoundFont& font) { font.Rename("FFTM", "GDEF"); }},
      {"more tables than the directory holds", [](SoundFont& font) { Set16(font.file, 4, 0xFFFF); }},
      {"a table that begins past the end", [](SoundFont& font) { font.Move("post", font.file.size()); }},
      {"a table that ends past the end", [](SoundFont& font) { font.SetLength("name", font.file.size()); }},
      {"the maximum profile moved by a byte", [](SoundFont& font) { font.Move("maxp", 1); }},
      {"no glyph", [](SoundFont& font) { Set16(font.file, font.At("maxp", kGlyphCountAt), 0); }},
      {"a header without its magic number", [](SoundFont& font) { font.file[font.At("head", kHeaderMagicAt)] ^= 1; }},
      {"glyph offsets of an unknown size",
       [](SoundFont& font) { Set16(font.file, font.At("head", kOffsetSizeAt), 2); }},
      {"a glyph that ends before it begins",
       [](SoundFont& font) { Set16(font.file, font.At("loca", 4), Get16(font.file, font.At("loca", 2)) - 1); }},
      {"glyphs past the outlines",
       [](SoundFont& font) {
         // There is one offset more than there are glyphs, and the last marks the end of the
         // outlines. For a length of 1000 it becomes 501, which stands for byte 1002.
         Set16(font.file, font.At("loca", 2 * font.GlyphCount()), FindFontTable(font.file, "glyf").length / 2 + 1);
       }},
      {"an offset too few for the glyphs", [](SoundFont& font) { font.SetLength("loca", 2 * font.GlyphCount()); }},
      {"more advances than glyphs",
       [](SoundFont& font) { Set16(font.file, font.At("hhea", kLongMetricsCountAt), font.GlyphCount() + 1); }},
      {"no advance", [](SoundFont& font) { Set16(font.file, font.At("hhea", kLongMetricsCountAt), 0); }},
      {"metrics of an unknown format", [](SoundFont& font) { Set16(font.file, font.At("hhea", kMetricsFormatAt), 1); }},
      {"metrics shorter than their glyphs",
       [](SoundFont& font) {
         // Glyphs with an advance of their own take 4 bytes and the rest 2. With 3 such glyphs out
         // of 5 that is 4 * 3 + 2 * 2 = 16 bytes, and the table is left one short.
         font.SetLength("hmtx", 4 * font.LongMetricsCount() + 2 * (font.GlyphCount() - font.LongMetricsCount()) - 1);
       }},
      {"a PostScript table of an unknown version",
       [](SoundFont& font) { Set32(font.file, font.At("post"), 0x00040000); }},
      {"PostScript names of another glyph count",
       [](SoundFont& font) { Set16(font.file, font.At("post", kPostScriptGlyphCountAt), font.GlyphCount() - 1); }},
      {"a PostScript name past the table",
       [](SoundFont& font) { font.SetLength("post", FindFontTable(font.file, "post").length - 1); }},
      {"an OS/2 table shorter than its version", [](SoundFont& font) { font.SetLength("OS/2", kOs2Version0Size); }},
      {"an OS/2 table of an unknown version", [](SoundFont& font) { Set16(font.file, font.At("OS/2"), 6); }},
      {"no Windows character map", [](SoundFont& font) { Set16(font.file, font.At("cmap", kWindowsRecordAt + 2), 2); }},
      {"a character map of a format that is not read", [](SoundFont& font) { Set16(font.file, font.WindowsMap(), 2); }},
      {"a character map past the table",
       [](SoundFont& font) {
         Set32(font.file, font.At("cmap", kWindowsRecordAt + 4), FindFontTable(font.file, "cmap").length);
       }},
      {"a segment whose glyphs lie past the map",
       [](SoundFont& font) {
         const size_t map = font.WindowsMap();
         // The format stores twice the number of segments, which is the size in bytes of each
         // array. Five segments give 10, and the range offsets begin at 14 + 3 * 10 + 2 = 46.
         const size_t segments = Get16(font.file, map + kSegmentCountAt);
         Set16(font.file, map + kLastCodesAt + 3 * segments + 2, 0xFFFE);  // The first segment's range offset.
       }},
      {"a segment that ends before it begins",
       [](SoundFont& font) {
         const size_t map = font.WindowsMap();
         // The first segment's first code, past the last codes and the two spare bytes, becomes
         // larger than its last code.
         Set16(font.file, map + kLastCodesAt + Get16(font.file, map + kSegmentCountAt) + 2, 0xFFFF);
       }},
      {"segments that do not end with the last code",
       [](SoundFont& font) {
         const size_t map = font.WindowsMap();
         // The final entry of the last codes, two bytes before the array's end; the format wants
         // 0xFFFF there.
         Set16(font.file, map + kLastCodesAt + Get16(font.file, map + kSegmentCountAt) - 2, 0xFFFE);
       }},
      {"a glyph whose instructions run past it",
       [](SoundFont& font) {
         const size_t glyph = font.Glyph(font.FirstGlyph(false));
         // The instructions' length follows a two-byte end point for each contour: with 2 contours
         // it is at 10 + 4 = 14.
         Set16(font.file, glyph + kGlyphHeaderSize + 2 * Get16(font.file, glyph), 0xFFF0);
       }},
      {"a glyph whose contours go back",
       [](SoundFont& font) {
         const uint16_t glyph = font.FirstGlyph(false);
         // The change needs a second contour. A failure here leaves the lambda, not the whole
         // test.
         ASSERT_GE(Get16(font.file, font.Glyph(glyph)), 2);
         // A contour's end point must come after the one before it, and no point comes before 0.
         Set16(font.file, font.Glyph(glyph) + kGlyphHeaderSize + 2, 0);
       }},
      {"a composite glyph made of itself",
       [](SoundFont& font) {
         const uint16_t glyph = font.FirstGlyph(true);
         // Following the parts of this glyph would never end.
         Set16(font.file, font.Glyph(glyph) + kPartGlyphAt, glyph);
       }},
      {"a composite glyph made of a glyph that the font lacks",
       [](SoundFont& font) { Set16(font.file, font.Glyph(font.FirstGlyph(true)) + kPartGlyphAt, font.GlyphCount()); }},
      {"a glyph's point beyond its bounds",
       [](SoundFont& font) {
         const size_t glyph = font.Glyph(font.FirstGlyph(false));
         // One unit less is enough, as the outline reaches right up to its bound.
         Set16(font.file, glyph + kGlyphMostXAt, Get16(font.file, glyph + kGlyphMostXAt) - 1);
       }},
      {"glyphs beyond the font's bounds",
       [](SoundFont& font) { Set16(font.file, font.At("head", kHeaderBoundsAt + 4), 0); }},
      {"a part placed beyond its composite glyph",
       [](SoundFont& font) {
         const size_t glyph = font.Glyph(font.FirstGlyph(true));
         const bool words = Get16(font.file, glyph + kGlyphHeaderSize) & kArgumentsAreWords;
         // The offset takes two bytes or one, by the part's flags: 0x7000 is 28672 units and 0x7F
         // is 127. The cast to void gives both branches the same type.
         words ? Set16(font.file, glyph + kPartOffsetAt, 0x7000) : void(font.file[glyph + kPartOffsetAt] = 0x7F);
       }},
      {"a part placed by matching points",
       [](SoundFont& font) {
         // Numbers in the file are big-endian, so the low byte of the flags is the second one,
         // hence the + 1.
         font.file[font.Glyph(font.FirstGlyph(true)) + kGlyphHeaderSize + 1] &= ~kArgumentsAreOffsets;
       }},
      {"an em larger than the lines", [](SoundFont& font) { Set16(font.file, font.At("head", kUnitsPerEmAt), 3840); }},
      {"Windows lines of 32 ems",
       [](SoundFont& font) {
         Set16(font.file, font.At("OS/2", kWindowsAscentAt), 0);
         // The descent follows the ascent and is unsigned, so 0xFFFF means 65535 units.
         Set16(font.file, font.At("OS/2", kWindowsAscentAt + 2), 0xFFFF);
       }},
      {"lines of many ems", [](SoundFont& font) { Set16(font.file, font.At("hhea", kAscenderAt), 0x7FFF); }},
      {"no style name",
       [](SoundFont& font) {
         std::vector<FontName> names = RegularNames(L"Vellumtest Mono");
         names.erase(names.begin() + 1);
         font.file = WithFontTable(font.file, "name", MakeNameTable(names));
       }},
      {"a name past the naming table",
       [](SoundFont& font) { Set16(font.file, font.At("name", kFirstNameLengthAt), 0xFFFF); }},
  };
  for (const auto& [damage, make] : damages) {
    // A new font for each entry, so that damages do not add up.
    SoundFont font;
    make(font);
    EXPECT_FALSE(IsSoundTrueTypeFile(font.file)) << damage;
  }
}

}  // namespace
