#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/io/file.h"

// The bytes of a compound file of 512-byte sectors with one allocation-table sector, such as the system writes for a
// small form, with what a test needs to find its tables and entries and to change them as damage or other writers do.
class CompoundFileBytes {
 public:
  static constexpr size_t kSectorSize = 512;
  static constexpr size_t kFirstDirectorySectorAt = 0x30;
  static constexpr uint32_t kEndOfChain = 0xFFFFFFFE;
  static constexpr uint32_t kRootEntry = 0;
  // The places of fields in a directory entry.
  static constexpr size_t kLeftSiblingAt = 68;
  static constexpr size_t kRightSiblingAt = 72;
  static constexpr size_t kChildAt = 76;
  static constexpr size_t kStartSectorAt = 116;
  static constexpr size_t kSizeAt = 120;

  explicit CompoundFileBytes(Bytes bytes);

  uint32_t Get(size_t at) const;
  void Set(size_t at, uint32_t value);

  static size_t SectorAt(uint32_t sector) { return (sector + 1) * kSectorSize; }
  size_t FatEntryAt(uint32_t sector) const;
  std::vector<uint32_t> Chain(uint32_t first) const;
  std::vector<uint32_t> ChainOf(size_t entry_at) const { return Chain(Get(entry_at + kStartSectorAt)); }
  size_t EntryAt(uint32_t entry) const;
  size_t EntryNamed(std::wstring_view name) const;

  // Lays the file out as other writers do, with its directory and then its allocation table last, so that a download
  // that breaks off takes the end of the table first, where the directory's chain is.
  void PutTablesLast();

  Bytes CutTo(size_t kept) const { return Bytes(bytes.begin(), bytes.begin() + kept); }

  // What the file holds where no table, no entry of the directory's tree and no byte of a stream lies: unused
  // entries other than the empty one, bytes that are not zero in the rest of a sector, and sectors that no chain
  // takes. One line a place, such as "entry 3" or "sector 5: 40 bytes from 312"; none for a clean file.
  std::vector<std::string> Leftovers() const;

  Bytes bytes;

 private:
  uint32_t Append(uint32_t sector);
};
