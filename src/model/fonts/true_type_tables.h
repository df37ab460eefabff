#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "model/fonts/font_bytes.h"

// A table's tag: four letters, the first in the highest byte.
constexpr uint32_t FontTag(const char (&letters)[5]) {
  return uint32_t(uint8_t(letters[0])) << 24 | uint32_t(uint8_t(letters[1])) << 16 |
         uint32_t(uint8_t(letters[2])) << 8 | uint8_t(letters[3]);
}

// The tables of a TrueType file by their tags, as its table directory gives them. Making one throws `DamagedFont` when
// the bytes are no TrueType file, when a table lies outside them, or when the directory names a table twice or gives
// one a tag that is not four printable letters.
class TrueTypeTables {
 public:
  explicit TrueTypeTables(ByteSpan file);

  std::optional<FontBytes> Find(uint32_t tag) const;
  FontBytes Get(uint32_t tag) const;  // Throws `DamagedFont` when the file has no such table.

 private:
  std::map<uint32_t, FontBytes> tables_;
};
