#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/io/file.h"

// Reading and editing the big-endian fields of TrueType files, for tests that damage a sound font.

uint16_t Get16(const Bytes& bytes, size_t at);
uint32_t Get32(const Bytes& bytes, size_t at);
void Set16(Bytes& bytes, size_t at, uint16_t value);
void Set32(Bytes& bytes, size_t at, uint32_t value);

// A table of a font file: where its entry in the table directory is, and where the table is.
struct FontTable {
  size_t entry;
  size_t offset;
  size_t length;
};
inline constexpr size_t kTagInEntry = 0;
inline constexpr size_t kOffsetInEntry = 8;
inline constexpr size_t kLengthInEntry = 12;

// The table with that tag; the test fails when there is none.
FontTable FindFontTable(const Bytes& file, std::string_view tag);
// Edits of the table directory's entry for the table with that tag.
void RenameFontTable(Bytes& file, std::string_view tag, std::string_view new_tag);
void MoveFontTable(Bytes& file, std::string_view tag, ptrdiff_t by);
void SetFontTableLength(Bytes& file, std::string_view tag, size_t length);
// The file with `content` in place of the table with that tag, put after the other tables.
Bytes WithFontTable(Bytes file, std::string_view tag, const Bytes& content);

// A name of a naming table; the Macintosh platform's are bytes, the others' 16-bit units.
struct FontName {
  uint16_t platform;
  uint16_t encoding;
  uint16_t language;
  uint16_t id;
  std::wstring text;
};
inline constexpr uint16_t kUnicodePlatform = 0;
inline constexpr uint16_t kMacintoshPlatform = 1;
inline constexpr uint16_t kWindowsPlatform = 3;
inline constexpr uint16_t kWindowsUnicode = 1;
inline constexpr uint16_t kEnglish = 0x409;
inline constexpr uint16_t kGerman = 0x407;
inline constexpr uint16_t kFamilyNameId = 1;
inline constexpr uint16_t kStyleNameId = 2;
inline constexpr uint16_t kFullNameId = 4;
inline constexpr uint16_t kTypographicFamilyId = 16;
inline constexpr uint16_t kWeightWidthSlopeFamilyId = 21;

Bytes MakeNameTable(const std::vector<FontName>& names);
// The family, style and full name of a regular face of that family, in English on the Windows platform.
std::vector<FontName> RegularNames(const std::wstring& family);
