#pragma once

#include <algorithm>
#include <cstdint>

#include "framework/io/file.h"

// Thrown by the checks of a font file when a field lies outside its bytes or says what the font cannot be.
struct DamagedFont {};

inline void Require(bool sound) {
  if (!sound) throw DamagedFont();
}

// The bytes of a font file or of one of its tables, read as the big-endian numbers that fonts store. Every read is
// checked against the end first and throws `DamagedFont` past it, so that a check of a table is a plain list of the
// fields that it reads. Offsets are 64-bit so that no sum of 32-bit offsets and lengths wraps.
class FontBytes {
 public:
  explicit FontBytes(ByteSpan bytes) : bytes_(bytes) {}

  uint64_t size() const { return bytes_.size(); }
  ByteSpan bytes() const { return bytes_; }
  bool Holds(uint64_t offset, uint64_t size) const { return offset <= bytes_.size() && size <= bytes_.size() - offset; }

  uint8_t U8(uint64_t offset) const {
    Require(Holds(offset, 1));
    return bytes_[offset];
  }
  uint16_t U16(uint64_t offset) const {
    Require(Holds(offset, 2));
    return static_cast<uint16_t>(bytes_[offset] << 8 | bytes_[offset + 1]);
  }
  int16_t I16(uint64_t offset) const { return static_cast<int16_t>(U16(offset)); }
  uint32_t U32(uint64_t offset) const { return uint32_t{U16(offset)} << 16 | U16(offset + 2); }

  // The bytes from `offset` on, `size` of them.
  FontBytes Part(uint64_t offset, uint64_t size) const {
    Require(Holds(offset, size));
    return FontBytes(bytes_.subspan(offset, size));
  }
  FontBytes From(uint64_t offset) const { return Part(offset, size() - std::min(offset, size())); }

 private:
  ByteSpan bytes_;
};
