/*
 * Reads and edits a TrueType file held in memory. The edits look up a table's directory entry with
 * FindFontTable and then overwrite fields in it; the checksums stay as they were. MakeNameTable
 * builds a naming table from nothing, and WithFontTable can put its result into a font.
 */
#include "support/font_files.h"

#include <gtest/gtest.h>

namespace {

constexpr size_t kTableCountAt = 4;
constexpr size_t kFirstEntryAt = 12;
constexpr size_t kEntrySize = 16;
constexpr size_t kTableAlignment = 4;
constexpr size_t kNamesAt = 6;
constexpr size_t kNameEntrySize = 12;

void Append16(Bytes& bytes, uint16_t value) { bytes.insert(bytes.end(), {uint8_t(value >> 8), uint8_t(value)}); }

}  // namespace

uint16_t Get16(const Bytes& bytes, size_t at) { return uint16_t(bytes.at(at) << 8 | bytes.at(at + 1)); }
// The high half comes first: the bytes 00 01 00 02 give 0x00010002.
uint32_t Get32(const Bytes& bytes, size_t at) { return uint32_t{Get16(bytes, at)} << 16 | Get16(bytes, at + 2); }

void Set16(Bytes& bytes, size_t at, uint16_t value) {
  bytes.at(at) = uint8_t(value >> 8);
  bytes.at(at + 1) = uint8_t(value);
}

void Set32(Bytes& bytes, size_t at, uint32_t value) {
  Set16(bytes, at, uint16_t(value >> 16));
  Set16(bytes, at + 2, uint16_t(value));
}

FontTable FindFontTable(const Bytes& file, std::string_view tag) {
  for (size_t table = 0; table < Get16(file, kTableCountAt); ++table) {
    const size_t entry = kFirstEntryAt + table * kEntrySize;
    if (std::string_view(reinterpret_cast<const char*>(&file[entry]), 4) == tag)
      return {entry, Get32(file, entry + kOffsetInEntry), Get32(file, entry + kLengthInEntry)};
  }
  // This records the failure without ending the test, so the caller carries on with zeros.
  ADD_FAILURE() << "The font has no table " << tag;
  return {};
}

void RenameFontTable(Bytes& file, std::string_view tag, std::string_view new_tag) {
  const size_t entry = FindFontTable(file, tag).entry;
  std::copy(new_tag.begin(), new_tag.end(), file.begin() + entry + kTagInEntry);
}

void MoveFontTable(Bytes& file, std::string_view tag, ptrdiff_t by) {
  const FontTable table = FindFontTable(file, tag);
  // Only the recorded offset changes, not the table's bytes. A negative `by` works through
  // unsigned wraparound: 100 and -4 give 96.
  Set32(file, table.entry + kOffsetInEntry, table.offset + by);
}

void SetFontTableLength(Bytes& file, std::string_view tag, size_t length) {
  Set32(file, FindFontTable(file, tag).entry + kLengthInEntry, length);
}

Bytes WithFontTable(Bytes file, std::string_view tag, const Bytes& content) {
  const FontTable table = FindFontTable(file, tag);
  // Rounds the size up so that the new table starts on a multiple of four: 1001 becomes 1004, and
  // 1004 stays. The old table's bytes remain in the file, but the directory no longer points to
  // them.
  file.resize((file.size() + kTableAlignment - 1) / kTableAlignment * kTableAlignment);
  Set32(file, table.entry + kOffsetInEntry, file.size());
  Set32(file, table.entry + kLengthInEntry, content.size());
  file.insert(file.end(), content.begin(), content.end());
  return file;
}

Bytes MakeNameTable(const std::vector<FontName>& names) {
  Bytes table, strings;
  Append16(table, 0);
  Append16(table, names.size());
  // Where the strings start, right after the header and the entries: 6 + 12 * 3 = 42 for three
  // names.
  Append16(table, kNamesAt + kNameEntrySize * names.size());
  for (const FontName& name : names) {
    const size_t offset = strings.size();
    for (const wchar_t letter : name.text)
      name.platform == kMacintoshPlatform ? strings.push_back(uint8_t(letter)) : Append16(strings, letter);
    // Length and offset count bytes, and the offset is relative to the start of the strings.
    // "Regular" takes 14 bytes for Windows but 7 for the Macintosh.
    for (const uint16_t field :
         {name.platform, name.encoding, name.language, name.id, uint16_t(strings.size() - offset), uint16_t(offset)})
      Append16(table, field);
  }
  table.insert(table.end(), strings.begin(), strings.end());
  return table;
}

std::vector<FontName> RegularNames(const std::wstring& family) {
  return {{kWindowsPlatform, kWindowsUnicode, kEnglish, kFamilyNameId, family},
          {kWindowsPlatform, kWindowsUnicode, kEnglish, kStyleNameId, L"Regular"},
          {kWindowsPlatform, kWindowsUnicode, kEnglish, kFullNameId, family}};
}
