/*
 * Reads the table directory at the front of a TrueType file into a map from tag to table content.
 * The constructor does all the checking and stops at the first entry that fails, so a finished
 * object holds the whole directory. `Find` and `Get` then only look tags up in that map.
 */
#include "model/fonts/true_type_tables.h"

namespace {

// A TrueType file begins with its version, the number of its tables and three numbers for binary searches, then
// gives each table its tag, check sum, offset and length.
constexpr uint32_t kTrueTypeVersion = 0x00010000;
constexpr uint32_t kAppleTrueTypeVersion = FontTag("true");
constexpr size_t kFileHeaderSize = 12;
constexpr size_t kTableCountAt = 4;
constexpr size_t kTableEntrySize = 16;
constexpr size_t kTableOffsetAt = 8;
constexpr size_t kTableLengthAt = 12;

bool IsPrintableTag(uint32_t tag) {
  for (int shift = 0; shift < 32; shift += 8) {
    const uint8_t letter = tag >> shift;
    if (letter < 0x20 || letter > 0x7E) return false;
  }
  return true;
}

}  // namespace

TrueTypeTables::TrueTypeTables(ByteSpan bytes) {
  const FontBytes file(bytes);
  const uint32_t version = file.U32(0);
  Require(version == kTrueTypeVersion || version == kAppleTrueTypeVersion);
  const uint16_t table_count = file.U16(kTableCountAt);
  for (uint16_t table = 0; table < table_count; ++table) {
    // Entry 2, for example, begins at 12 + 2 * 16 = 44, with its offset at 52 and its length at
    // 56.
    const uint64_t entry = kFileHeaderSize + uint64_t{table} * kTableEntrySize;
    const uint32_t tag = file.U32(entry);
    Require(IsPrintableTag(tag));
    const FontBytes content = file.Part(file.U32(entry + kTableOffsetAt), file.U32(entry + kTableLengthAt));
    // `emplace` leaves an entry that is already there and answers false, which refuses a second
    // table of the same tag.
    Require(tables_.emplace(tag, content).second);
  }
}

std::optional<FontBytes> TrueTypeTables::Find(uint32_t tag) const {
  const auto found = tables_.find(tag);
  if (found == tables_.end()) return std::nullopt;
  return found->second;
}

FontBytes TrueTypeTables::Get(uint32_t tag) const {
  const std::optional<FontBytes> table = Find(tag);
  Require(table.has_value());
  return *table;
}
