#include "model/fonts/true_type_names.h"

#include <cstdint>

namespace {

// A TrueType file begins with its version, the number of its tables and three numbers for binary searches, then
// gives each table its tag, check sum, offset and length. Numbers are big-endian.
constexpr uint32_t kTrueTypeVersion = 0x00010000;
constexpr uint32_t kAppleTrueTypeVersion = 0x74727565;  // "true"
constexpr uint32_t kNameTableTag = 0x6E616D65;          // "name"
constexpr size_t kFileHeaderSize = 12;
constexpr size_t kTableCountAt = 4;
constexpr size_t kTableEntrySize = 16;
constexpr size_t kTableOffsetAt = 8;
constexpr size_t kTableLengthAt = 12;

// The naming table: format, count and the offset of its strings, then per name its platform, encoding, language,
// name id, length and offset among the strings.
constexpr size_t kNameHeaderSize = 6;
constexpr size_t kNameCountAt = 2;
constexpr size_t kStringsOffsetAt = 4;
constexpr size_t kNameEntrySize = 12;
constexpr size_t kNameIdAt = 6;
constexpr size_t kNameLengthAt = 8;
constexpr size_t kNameOffsetAt = 10;
constexpr uint16_t kWindowsPlatform = 3;
constexpr uint16_t kFamilyNameId = 1;

// Bytes read at offsets that are checked against their end first. Offsets are 64-bit so that no sum of 32-bit
// offsets and lengths wraps.
class BigEndianBytes {
 public:
  explicit BigEndianBytes(ByteSpan bytes) : bytes_(bytes) {}

  bool Holds(uint64_t offset, uint64_t size) const { return offset <= bytes_.size() && size <= bytes_.size() - offset; }
  uint16_t U16(uint64_t offset) const { return static_cast<uint16_t>(bytes_[offset] << 8 | bytes_[offset + 1]); }
  uint32_t U32(uint64_t offset) const { return uint32_t{U16(offset)} << 16 | U16(offset + 2); }
  BigEndianBytes Part(uint64_t offset, uint64_t size) const { return BigEndianBytes(bytes_.subspan(offset, size)); }

 private:
  ByteSpan bytes_;
};

std::optional<BigEndianBytes> FindNameTable(const BigEndianBytes& file) {
  if (!file.Holds(0, kFileHeaderSize)) return std::nullopt;
  const uint32_t version = file.U32(0);
  if (version != kTrueTypeVersion && version != kAppleTrueTypeVersion) return std::nullopt;
  const uint16_t table_count = file.U16(kTableCountAt);
  if (!file.Holds(kFileHeaderSize, uint64_t{table_count} * kTableEntrySize)) return std::nullopt;

  std::optional<BigEndianBytes> names;
  for (uint16_t table = 0; table < table_count; ++table) {
    const uint64_t entry = kFileHeaderSize + uint64_t{table} * kTableEntrySize;
    const uint32_t offset = file.U32(entry + kTableOffsetAt);
    const uint32_t length = file.U32(entry + kTableLengthAt);
    if (!file.Holds(offset, length)) return std::nullopt;  // Font readers trust these; nothing may lie outside.
    if (file.U32(entry) == kNameTableTag && !names) names = file.Part(offset, length);
  }
  return names;
}

}  // namespace

std::optional<std::vector<std::wstring>> ReadTrueTypeFamilyNames(ByteSpan file) {
  const std::optional<BigEndianBytes> table = FindNameTable(BigEndianBytes(file));
  if (!table || !table->Holds(0, kNameHeaderSize)) return std::nullopt;
  const uint16_t name_count = table->U16(kNameCountAt);
  const uint16_t strings = table->U16(kStringsOffsetAt);
  if (!table->Holds(kNameHeaderSize, uint64_t{name_count} * kNameEntrySize)) return std::nullopt;

  std::vector<std::wstring> families;
  for (uint16_t name = 0; name < name_count; ++name) {
    const uint64_t entry = kNameHeaderSize + uint64_t{name} * kNameEntrySize;
    const uint16_t length = table->U16(entry + kNameLengthAt);
    const uint64_t offset = uint64_t{strings} + table->U16(entry + kNameOffsetAt);
    if (!table->Holds(offset, length)) return std::nullopt;
    if (table->U16(entry) != kWindowsPlatform || table->U16(entry + kNameIdAt) != kFamilyNameId) continue;
    if (length % 2 != 0) return std::nullopt;  // The Windows platform's names are in 16-bit units.
    std::wstring family;
    for (uint64_t at = offset; at < offset + length; at += 2) family.push_back(static_cast<wchar_t>(table->U16(at)));
    families.push_back(std::move(family));
  }
  return families;
}
