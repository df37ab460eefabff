#include "model/fonts/true_type_character_map.h"

#include <algorithm>
#include <array>

namespace {

// The map: its version, the number of its subtables, then per subtable its platform, encoding and offset.
constexpr uint16_t kMapVersion = 0;
constexpr size_t kSubtableCountAt = 2;
constexpr size_t kSubtablesAt = 4;
constexpr size_t kSubtableEntrySize = 8;
constexpr size_t kSubtableOffsetAt = 4;
constexpr uint16_t kWindowsPlatform = 3;
constexpr std::array<uint16_t, 3> kWindowsUnicodeEncodings = {0, 1, 10};  // Symbols, basic plane, full repertoire.

enum class MapFormat : uint16_t { Bytes = 0, Segments = 4, Trimmed = 6, Groups = 12 };

// The byte map: format, length, language and 256 glyphs of a byte each.
constexpr uint64_t kByteMapSize = 6 + 256;

// The segment map: format, length, language, twice the segment count and three numbers for searching, then the
// segments' last codes, a pad, their first codes, deltas and range offsets, and the glyphs that the offsets reach.
constexpr size_t kSegmentLengthAt = 2;
constexpr size_t kSegmentCountAt = 6;
constexpr size_t kLastCodesAt = 14;
constexpr uint16_t kLastCode = 0xFFFF;

// The trimmed map: format, length, language, first code and count, then a glyph for each code.
constexpr size_t kTrimmedLengthAt = 2;
constexpr size_t kFirstCodeAt = 6;
constexpr size_t kCodeCountAt = 8;
constexpr size_t kTrimmedGlyphsAt = 10;
constexpr uint32_t kCodeLimit16 = 0x10000;

// The group map: format, a pad, then in 32 bits length, language and group count, and per group its first and last
// code and its first glyph.
constexpr size_t kGroupLengthAt = 4;
constexpr size_t kGroupCountAt = 12;
constexpr size_t kGroupsAt = 16;
constexpr size_t kGroupSize = 12;
constexpr uint32_t kLastUnicode = 0x10FFFF;

void CheckSegments(const FontBytes& subtable) {
  const FontBytes map = subtable.Part(0, subtable.U16(kSegmentLengthAt));
  const uint16_t twice_count = map.U16(kSegmentCountAt);
  Require(twice_count > 0 && twice_count % 2 == 0);
  const uint64_t last_codes = kLastCodesAt;
  const uint64_t first_codes = last_codes + twice_count + 2;
  const uint64_t range_offsets = first_codes + 2 * uint64_t{twice_count};
  const uint64_t segments = twice_count / 2;
  Require(map.Holds(last_codes, 4 * uint64_t{twice_count} + 2));
  uint32_t after_previous = 0;
  for (uint64_t segment = 0; segment < segments; ++segment) {
    const uint16_t first = map.U16(first_codes + 2 * segment);
    const uint16_t last = map.U16(last_codes + 2 * segment);
    Require(first >= after_previous && first <= last);
    after_previous = uint32_t{last} + 1;
    const uint64_t range_offset_at = range_offsets + 2 * segment;
    const uint16_t range_offset = map.U16(range_offset_at);
    if (range_offset != 0) Require(map.Holds(range_offset_at + range_offset, 2 * (uint64_t{last} - first + 1)));
  }
  Require(after_previous == uint32_t{kLastCode} + 1);
}

void CheckTrimmed(const FontBytes& subtable) {
  const FontBytes map = subtable.Part(0, subtable.U16(kTrimmedLengthAt));
  const uint16_t count = map.U16(kCodeCountAt);
  Require(uint32_t{map.U16(kFirstCodeAt)} + count <= kCodeLimit16);
  Require(map.Holds(kTrimmedGlyphsAt, 2 * uint64_t{count}));
}

void CheckGroups(const FontBytes& subtable) {
  const FontBytes map = subtable.Part(0, subtable.U32(kGroupLengthAt));
  const uint32_t count = map.U32(kGroupCountAt);
  Require(map.Holds(kGroupsAt, uint64_t{count} * kGroupSize));
  uint64_t after_previous = 0;
  for (uint64_t group = 0; group < count; ++group) {
    const uint64_t at = kGroupsAt + group * kGroupSize;
    const uint32_t first = map.U32(at);
    const uint32_t last = map.U32(at + 4);
    Require(first >= after_previous && first <= last && last <= kLastUnicode);
    Require(uint64_t{map.U32(at + 8)} + (last - first) <= UINT32_MAX);
    after_previous = uint64_t{last} + 1;
  }
}

}  // namespace

void CheckCharacterMap(const FontBytes& map) {
  Require(map.U16(0) == kMapVersion);
  const uint16_t count = map.U16(kSubtableCountAt);
  bool has_windows_map = false;
  for (uint16_t index = 0; index < count; ++index) {
    const uint64_t entry = kSubtablesAt + uint64_t{index} * kSubtableEntrySize;
    const uint16_t platform = map.U16(entry);
    const uint16_t encoding = map.U16(entry + 2);
    has_windows_map |= platform == kWindowsPlatform && std::ranges::count(kWindowsUnicodeEncodings, encoding) > 0;
    const FontBytes subtable = map.From(map.U32(entry + kSubtableOffsetAt));
    switch (MapFormat(subtable.U16(0))) {
      case MapFormat::Bytes:
        Require(subtable.Holds(0, kByteMapSize));
        break;
      case MapFormat::Segments:
        CheckSegments(subtable);
        break;
      case MapFormat::Trimmed:
        CheckTrimmed(subtable);
        break;
      case MapFormat::Groups:
        CheckGroups(subtable);
        break;
      default:
        throw DamagedFont();  // A format that is not read here could be anything.
    }
  }
  Require(has_windows_map);
}
