#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "model/records/record_archive.h"

// A kind and two blocks of bytes.
struct BLOBPART {
  void Write(RECORDARCHIVE& records, RecordTag tag) const;
  void Read(RECORDARCHIVE& records);
  bool operator==(const BLOBPART&) const = default;

  uint8_t kind = 0;
  Bytes block_a;
  Bytes block_b;
};

// Up to three parts that other tools keep in a form. The form carries them unchanged.
class BLOBSET {
 public:
  void Write(RECORDARCHIVE& records, RecordTag section) const;
  void Read(RECORDARCHIVE& records);

  std::array<std::optional<BLOBPART>, 3> parts;
};
