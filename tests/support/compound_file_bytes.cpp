#include "support/compound_file_bytes.h"

#include <gmock/gmock.h>

#include <cstring>

namespace {

constexpr size_t kFatSectorsAt = 0x2C;
constexpr size_t kFirstFatSectorAt = 0x4C;
constexpr uint32_t kFatSector = 0xFFFFFFFD;
constexpr uint32_t kFreeSector = 0xFFFFFFFF;
constexpr size_t kEntrySize = 128;
constexpr size_t kNameLengthAt = 64;
constexpr uint32_t kNoEntry = 0xFFFFFFFF;
constexpr size_t kMostEntries = 1000;
constexpr size_t kEntriesInSector = CompoundFileBytes::kSectorSize / kEntrySize;
constexpr uint32_t kEntriesInFatSector = CompoundFileBytes::kSectorSize / sizeof(uint32_t);

}  // namespace

CompoundFileBytes::CompoundFileBytes(Bytes file) : bytes(std::move(file)) { EXPECT_EQ(Get(kFatSectorsAt), 1u); }

uint32_t CompoundFileBytes::Get(size_t at) const {
  uint32_t value;
  std::memcpy(&value, &bytes.at(at + sizeof value - 1) + 1 - sizeof value, sizeof value);
  return value;
}

void CompoundFileBytes::Set(size_t at, uint32_t value) {
  std::memcpy(&bytes.at(at + sizeof value - 1) + 1 - sizeof value, &value, sizeof value);
}

size_t CompoundFileBytes::FatEntryAt(uint32_t sector) const {
  return SectorAt(Get(kFirstFatSectorAt)) + sector * sizeof(uint32_t);
}

std::vector<uint32_t> CompoundFileBytes::Chain(uint32_t first) const {
  std::vector<uint32_t> chain;
  for (uint32_t sector = first; sector != kEndOfChain && chain.size() < kEntriesInFatSector;) {
    chain.push_back(sector);
    sector = Get(FatEntryAt(sector));
  }
  return chain;
}

size_t CompoundFileBytes::EntryAt(uint32_t entry) const {
  return SectorAt(Chain(Get(kFirstDirectorySectorAt)).at(entry / kEntriesInSector)) +
         entry % kEntriesInSector * kEntrySize;
}

// The entries that the tree does not reach may hold anything, even the names of another file's entries.
size_t CompoundFileBytes::EntryNamed(std::wstring_view name) const {
  const auto* text = reinterpret_cast<const uint8_t*>(name.data());
  Bytes wanted(text, text + name.size() * sizeof(wchar_t));
  wanted.resize(wanted.size() + sizeof(wchar_t));  // The name ends with a null character, which its length counts.
  std::vector<uint32_t> waiting{Get(EntryAt(kRootEntry) + kChildAt)};
  for (size_t met = 0; !waiting.empty() && met < kMostEntries; ++met) {
    const uint32_t entry = waiting.back();
    waiting.pop_back();
    if (entry == kNoEntry) continue;
    const size_t at = EntryAt(entry);
    if (Get(at + kNameLengthAt) % 0x10000 == wanted.size() &&
        std::equal(wanted.begin(), wanted.end(), bytes.begin() + at)) {
      return at;
    }
    for (const size_t link : {kLeftSiblingAt, kRightSiblingAt, kChildAt}) waiting.push_back(Get(at + link));
  }
  ADD_FAILURE() << "no such entry";
  return 0;
}

uint32_t CompoundFileBytes::Append(uint32_t sector) {
  const Bytes copy(bytes.begin() + SectorAt(sector), bytes.begin() + SectorAt(sector + 1));
  bytes.insert(bytes.end(), copy.begin(), copy.end());
  const auto appended = static_cast<uint32_t>(bytes.size() / kSectorSize - 2);
  EXPECT_LT(appended, kEntriesInFatSector);
  return appended;
}

void CompoundFileBytes::PutTablesLast() {
  size_t link = kFirstDirectorySectorAt;
  for (const uint32_t sector : Chain(Get(kFirstDirectorySectorAt))) {
    const uint32_t moved = Append(sector);
    Set(link, moved);
    Set(FatEntryAt(sector), kFreeSector);
    link = FatEntryAt(moved);
  }
  Set(link, kEndOfChain);

  const uint32_t fat = Get(kFirstFatSectorAt);
  const uint32_t moved = Append(fat);
  Set(kFirstFatSectorAt, moved);
  Set(FatEntryAt(fat), kFreeSector);
  Set(FatEntryAt(moved), kFatSector);
}
