#include "model/fonts/true_type_check.h"

#include <algorithm>

#include "framework/base/text.h"
#include "model/fonts/true_type_character_map.h"
#include "model/fonts/true_type_names.h"
#include "model/fonts/true_type_outlines.h"
#include "model/fonts/true_type_tables.h"

namespace {

constexpr uint32_t kVersion1 = 0x00010000;

// The font header: versions, a check sum, a magic number, flags, units per em, dates, bounds, style, the smallest
// readable size, a direction hint, the size of the glyph index's offsets and the format of the glyphs.
constexpr uint32_t kHeaderMagic = 0x5F0F3CF5;
constexpr size_t kHeaderSize = 54;
constexpr size_t kMagicAt = 12;
constexpr size_t kUnitsPerEmAt = 18;
constexpr size_t kBoundsAt = 36;
constexpr size_t kOffsetSizeAt = 50;
constexpr size_t kGlyphFormatAt = 52;
constexpr uint16_t kFewestUnitsPerEm = 16;
constexpr uint16_t kMostUnitsPerEm = 16384;
constexpr int16_t kShortOffsets = 0;
constexpr int16_t kLongOffsets = 1;

// The maximum profile of TrueType outlines: version, glyph count and the limits for the glyph program.
constexpr size_t kProfileSize = 32;
constexpr size_t kGlyphCountAt = 4;

// The horizontal and vertical headers: version, metrics of the lines, the format of the metrics and how many of them
// have an advance of their own; the metrics give each of those its advance and side bearing, and each later glyph a
// side bearing.
constexpr size_t kMetricsHeaderSize = 36;
constexpr size_t kAscenderAt = 4;
constexpr size_t kDescenderAt = 6;
constexpr size_t kMetricsFormatAt = 32;
constexpr size_t kLongMetricsCountAt = 34;
constexpr uint64_t kLongMetricSize = 4;
constexpr uint64_t kBearingSize = 2;

// The PostScript table: version, then 28 bytes of metrics and memory needs; version 2 adds a glyph count, an index per
// glyph into the standard names or into its own Pascal strings, and those strings.
constexpr size_t kPostScriptSize = 32;
constexpr uint32_t kPostScriptVersion2 = 0x00020000;
constexpr uint32_t kPostScriptVersion3 = 0x00030000;
constexpr uint16_t kStandardGlyphNames = 258;

// The OS/2 table grew with each version. Windows measures lines by its ascent and descent for Windows.
constexpr size_t kLastOs2Version = 5;
constexpr size_t kOs2Sizes[kLastOs2Version + 1] = {78, 86, 96, 96, 96, 100};
constexpr size_t kWindowsAscentAt = 74;
constexpr size_t kWindowsDescentAt = 76;

// The font code scales a font's lines and glyphs by the ratio of its lines' height to its em, and divides by sizes
// that it derives so, which a line shorter than the em rounds to nothing at the smallest sizes: a line is at least
// an em high, and at most a few.
constexpr int kMostLinePerEm = 4;

// The grid-fitting table: version, count, and per range its size limit and behaviour.
constexpr uint16_t kLastGaspVersion = 1;
constexpr size_t kGaspCountAt = 2;
constexpr size_t kGaspRangesAt = 4;
constexpr uint64_t kGaspRangeSize = 4;

// The kerning table that Windows reads: version 0, count, and subtables of a version, length and coverage each; the
// pairs of format 0 follow a count and three numbers for searching.
constexpr size_t kKerningCountAt = 2;
constexpr size_t kKerningSubtablesAt = 4;
constexpr size_t kKerningHeaderSize = 6;
constexpr size_t kKerningLengthAt = 2;
constexpr size_t kKerningCoverageAt = 4;
constexpr uint16_t kKerningFormatMask = 0xFF00;
constexpr size_t kPairCountAt = 6;
constexpr size_t kPairsAt = 14;
constexpr uint64_t kPairSize = 6;

struct FontHeader {
  bool long_offsets;
  uint16_t units_per_em;
  Bounds bounds;  // Of all glyphs.
};

// A line's height, from its ascent and its descent below the baseline.
void CheckLineHeight(int height, const FontHeader& header) {
  Require(height >= header.units_per_em && height <= kMostLinePerEm * header.units_per_em);
}

FontHeader CheckHeader(const FontBytes& header) {
  Require(header.Holds(0, kHeaderSize) && header.U32(0) == kVersion1 && header.U32(kMagicAt) == kHeaderMagic);
  const uint16_t units = header.U16(kUnitsPerEmAt);
  Require(units >= kFewestUnitsPerEm && units <= kMostUnitsPerEm);
  const int16_t offset_size = header.I16(kOffsetSizeAt);
  Require((offset_size == kShortOffsets || offset_size == kLongOffsets) && header.I16(kGlyphFormatAt) == 0);
  const Bounds bounds{header.I16(kBoundsAt), header.I16(kBoundsAt + 2), header.I16(kBoundsAt + 4),
                      header.I16(kBoundsAt + 6)};
  Require(bounds.x_min <= bounds.x_max && bounds.y_min <= bounds.y_max);
  return {offset_size == kLongOffsets, units, bounds};
}

uint16_t CheckProfile(const FontBytes& profile) {
  Require(profile.Holds(0, kProfileSize) && profile.U32(0) == kVersion1);
  const uint16_t glyph_count = profile.U16(kGlyphCountAt);
  Require(glyph_count > 0);
  return glyph_count;
}

void CheckMetrics(const FontBytes& header, const FontBytes& metrics, uint16_t glyph_count) {
  Require(header.Holds(0, kMetricsHeaderSize) && header.U32(0) == kVersion1 && header.I16(kMetricsFormatAt) == 0);
  const uint16_t long_count = header.U16(kLongMetricsCountAt);
  Require(long_count > 0 && long_count <= glyph_count);
  Require(metrics.Holds(0, long_count * kLongMetricSize + (glyph_count - long_count) * kBearingSize));
}

void CheckPostScript(const FontBytes& table, uint16_t glyph_count) {
  Require(table.Holds(0, kPostScriptSize));
  const uint32_t version = table.U32(0);
  if (version == kVersion1 || version == kPostScriptVersion3) return;
  Require(version == kPostScriptVersion2 && table.U16(kPostScriptSize) == glyph_count);
  uint64_t at = kPostScriptSize + 2;
  uint16_t most_strings = 0;
  for (uint16_t glyph = 0; glyph < glyph_count; ++glyph, at += 2) {
    const uint16_t name = table.U16(at);
    if (name >= kStandardGlyphNames) most_strings = std::max<uint16_t>(most_strings, name - kStandardGlyphNames + 1);
  }
  for (uint16_t string = 0; string < most_strings; ++string) at += 1 + table.U8(at);
  Require(table.Holds(at, 0));
}

void CheckOs2(const FontBytes& table, const FontHeader& header) {
  const uint16_t version = table.U16(0);
  Require(version <= kLastOs2Version && table.Holds(0, kOs2Sizes[version]));
  CheckLineHeight(table.U16(kWindowsAscentAt) + table.U16(kWindowsDescentAt), header);
}

// Windows asks for the family, style and full name on its own platform.
void CheckNames(const FontBytes& table) {
  const std::vector<TrueTypeName> names = ReadTrueTypeNames(table);
  for (const NameId id : {NameId::Family, NameId::Style, NameId::FullName}) {
    Require(std::ranges::any_of(names, [&](const TrueTypeName& name) {
      return name.platform == NamePlatform::Windows && name.id == id && name.text && !name.text->empty();
    }));
  }
}

void CheckGasp(const FontBytes& table) {
  Require(table.U16(0) <= kLastGaspVersion && table.Holds(kGaspRangesAt, table.U16(kGaspCountAt) * kGaspRangeSize));
}

void CheckKerning(const FontBytes& table) {
  Require(table.U16(0) == 0);
  uint64_t at = kKerningSubtablesAt;
  for (uint16_t count = table.U16(kKerningCountAt); count > 0; --count) {
    const FontBytes subtable = table.Part(at, table.U16(at + kKerningLengthAt));
    Require(subtable.size() >= kKerningHeaderSize);
    if ((subtable.U16(kKerningCoverageAt) & kKerningFormatMask) == 0)
      Require(subtable.Holds(kPairsAt, subtable.U16(kPairCountAt) * kPairSize));
    at += subtable.size();
  }
}

}  // namespace

bool IsSoundTrueTypeFile(ByteSpan file) {
  try {
    const TrueTypeTables tables(file);
    const FontHeader header = CheckHeader(tables.Get(FontTag("head")));
    const uint16_t glyph_count = CheckProfile(tables.Get(FontTag("maxp")));
    const FontBytes horizontal = tables.Get(FontTag("hhea"));
    CheckMetrics(horizontal, tables.Get(FontTag("hmtx")), glyph_count);
    CheckLineHeight(horizontal.I16(kAscenderAt) - horizontal.I16(kDescenderAt), header);
    if (tables.Find(FontTag("vhea")) || tables.Find(FontTag("vmtx")))
      CheckMetrics(tables.Get(FontTag("vhea")), tables.Get(FontTag("vmtx")), glyph_count);
    CheckOutlines(tables.Get(FontTag("glyf")), tables.Get(FontTag("loca")), header.long_offsets, glyph_count,
                  header.bounds);
    CheckCharacterMap(tables.Get(FontTag("cmap")));
    CheckPostScript(tables.Get(FontTag("post")), glyph_count);
    CheckOs2(tables.Get(FontTag("OS/2")), header);
    CheckNames(tables.Get(FontTag("name")));
    if (const auto gasp = tables.Find(FontTag("gasp"))) CheckGasp(*gasp);
    if (const auto kerning = tables.Find(FontTag("kern"))) CheckKerning(*kerning);
    return true;
  } catch (const DamagedFont&) {
    return false;
  }
}

bool IsSoundFontOfFace(ByteSpan file, const std::string& face) {
  if (!IsSoundTrueTypeFile(file)) return false;
  const std::vector<TrueTypeName> names = ReadTrueTypeNames(TrueTypeTables(file).Get(FontTag("name")));
  return NamesOnlyFace(names, ToWide(face));
}

std::vector<std::string> ReadFullNames(ByteSpan file) {
  std::vector<std::string> full_names;
  if (!IsSoundTrueTypeFile(file)) return full_names;
  for (const TrueTypeName& name : ReadTrueTypeNames(TrueTypeTables(file).Get(FontTag("name")))) {
    if ((name.id == NameId::FullName || name.id == NameId::MacintoshFullName) && name.text)
      full_names.push_back(ToNarrow(*name.text));
  }
  return full_names;
}
