/*
 * Reads and edits the tables of a compound file directly in its bytes. Sector numbers become
 * offsets, the allocation table links sectors into chains, and the directory's chain holds the
 * entries, which form a tree. Lookups, the moving of tables and the search for leftover bytes all
 * build on these steps. Offsets are worked out afresh from the header, so they stay right after a
 * table has moved.
 */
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

// One allocation-table sector is a precondition: lookups go through the first one alone.
CompoundFileBytes::CompoundFileBytes(Bytes file) : bytes(std::move(file)) { EXPECT_EQ(Get(kFatSectorsAt), 1u); }

uint32_t CompoundFileBytes::Get(size_t at) const {
  uint32_t value;
  // Asking `at` for the last of the four bytes checks the whole field: in a file of 512 bytes,
  // offset 508 passes and 509 throws.
  std::memcpy(&value, &bytes.at(at + sizeof value - 1) + 1 - sizeof value, sizeof value);
  return value;
}

void CompoundFileBytes::Set(size_t at, uint32_t value) {
  std::memcpy(&bytes.at(at + sizeof value - 1) + 1 - sizeof value, &value, sizeof value);
}

size_t CompoundFileBytes::FatEntryAt(uint32_t sector) const {
  // With the table in sector 0, the link of sector 3 is at 512 + 3 * 4 = 524.
  return SectorAt(Get(kFirstFatSectorAt)) + sector * sizeof(uint32_t);
}

std::vector<uint32_t> CompoundFileBytes::Chain(uint32_t first) const {
  std::vector<uint32_t> chain;
  // One table sector has 128 links, so a longer chain must run in a circle; the limit ends it.
  for (uint32_t sector = first; sector != kEndOfChain && chain.size() < kEntriesInFatSector;) {
    chain.push_back(sector);
    sector = Get(FatEntryAt(sector));
  }
  return chain;
}

size_t CompoundFileBytes::EntryAt(uint32_t entry) const {
  // Four entries fill a sector: entry 6 is in the second sector of the directory's chain, 2 * 128
  // = 256 bytes in.
  return SectorAt(Chain(Get(kFirstDirectorySectorAt)).at(entry / kEntriesInSector)) +
         entry % kEntriesInSector * kEntrySize;
}

// The entries that the tree does not reach may hold anything, even the names of another file's entries.
size_t CompoundFileBytes::EntryNamed(std::wstring_view name) const {
  const auto* text = reinterpret_cast<const uint8_t*>(name.data());
  Bytes wanted(text, text + name.size() * sizeof(wchar_t));
  wanted.resize(wanted.size() + sizeof(wchar_t));  // The name ends with a null character, which its length counts.
  std::vector<uint32_t> waiting{Get(EntryAt(kRootEntry) + kChildAt)};
  // Entries already met are not remembered, so this limit is what ends the walk when damaged links
  // form a circle.
  for (size_t met = 0; !waiting.empty() && met < kMostEntries; ++met) {
    const uint32_t entry = waiting.back();
    waiting.pop_back();
    if (entry == kNoEntry) continue;
    const size_t at = EntryAt(entry);
    // The length field has two bytes while `Get` reads four, hence the remainder. It counts bytes:
    // a name of three letters has 8, with its null character.
    if (Get(at + kNameLengthAt) % 0x10000 == wanted.size() &&
        std::equal(wanted.begin(), wanted.end(), bytes.begin() + at)) {
      return at;
    }
    // Following the child link as well finds names inside storages at every depth; the first match
    // met wins.
    for (const size_t link : {kLeftSiblingAt, kRightSiblingAt, kChildAt}) waiting.push_back(Get(at + link));
  }
  // The test is marked as failed but goes on, with an offset that points at the file's header.
  ADD_FAILURE() << "no such entry";
  return 0;
}

// Adds a copy of the sector at the end and returns its number, leaving all links to the caller.
// The header takes the room of one sector and numbers start at 0, so in a file grown to 3072 bytes
// the new sector is 3072 / 512 - 2 = 4.
uint32_t CompoundFileBytes::Append(uint32_t sector) {
  // Copied out first, because a vector can't insert a range of its own elements.
  const Bytes copy(bytes.begin() + SectorAt(sector), bytes.begin() + SectorAt(sector + 1));
  bytes.insert(bytes.end(), copy.begin(), copy.end());
  const auto appended = static_cast<uint32_t>(bytes.size() / kSectorSize - 2);
  EXPECT_LT(appended, kEntriesInFatSector);
  return appended;
}

void CompoundFileBytes::PutTablesLast() {
  // The place of the number that must name the next moved sector: first the header's field, then
  // the table entry of the sector moved before. Being an offset, it outlives the growth of
  // `bytes`.
  size_t link = kFirstDirectorySectorAt;
  for (const uint32_t sector : Chain(Get(kFirstDirectorySectorAt))) {
    const uint32_t moved = Append(sector);
    Set(link, moved);
    Set(FatEntryAt(sector), kFreeSector);
    link = FatEntryAt(moved);
  }
  Set(link, kEndOfChain);

  const uint32_t fat = Get(kFirstFatSectorAt);
  // The table goes after the directory, so that its copy already has the directory's new links.
  const uint32_t moved = Append(fat);
  // From here `FatEntryAt` leads into the copy, so the two changes below land in the table now in
  // use.
  Set(kFirstFatSectorAt, moved);
  Set(FatEntryAt(fat), kFreeSector);
  Set(FatEntryAt(moved), kFatSector);
}

std::vector<std::string> CompoundFileBytes::Leftovers() const {
  constexpr size_t kHeaderSize = 512;
  constexpr size_t kFirstMiniFatSectorAt = 0x3C;
  constexpr size_t kTypeAt = 66;
  constexpr uint8_t kStorage = 1;
  constexpr uint32_t kMiniStreamCutoff = 4096;
  constexpr uint32_t kMiniSectorSize = 64;

  // One flag for each byte of the file. Tables, reached entries and stream contents set theirs;
  // what is then unset and not zero is reported.
  std::vector<bool> used(bytes.size());
  const auto use = [&](size_t at, size_t size) { std::fill_n(used.begin() + at, size, true); };
  use(0, kHeaderSize);
  use(SectorAt(Get(kFirstFatSectorAt)), kSectorSize);
  const std::vector<uint32_t> mini_fat =
      Get(kFirstMiniFatSectorAt) == kEndOfChain ? std::vector<uint32_t>() : Chain(Get(kFirstMiniFatSectorAt));
  for (const uint32_t sector : mini_fat) use(SectorAt(sector), kSectorSize);

  const std::vector<uint32_t> mini_stream = ChainOf(EntryAt(kRootEntry));
  // Small streams lie in 64-byte pieces within the root entry's own chain: piece 10 starts at byte
  // 640, which is 128 bytes into the second sector of that chain.
  const auto mini_sector_at = [&](uint32_t mini) {
    const size_t at = mini * kMiniSectorSize;
    return SectorAt(mini_stream.at(at / kSectorSize)) + at % kSectorSize;
  };
  const auto next_mini_sector = [&](uint32_t mini) {
    // Piece 130 has its link at byte 520 of the small table, so 8 bytes into its second sector.
    return Get(SectorAt(mini_fat.at(mini * sizeof(uint32_t) / kSectorSize)) + mini * sizeof(uint32_t) % kSectorSize);
  };
  // Marks only the bytes that the stream's size covers, so that old data behind its end shows up.
  // A stream of 100 bytes marks 64 and 36, and the last 28 of its second piece stay unmarked.
  const auto use_stream = [&](size_t entry_at) {
    size_t left = Get(entry_at + kSizeAt);
    if (left < kMiniStreamCutoff) {
      for (uint32_t mini = Get(entry_at + kStartSectorAt); left > 0; mini = next_mini_sector(mini)) {
        use(mini_sector_at(mini), std::min<size_t>(left, kMiniSectorSize));
        left -= std::min<size_t>(left, kMiniSectorSize);
      }
    } else {
      for (const uint32_t sector : ChainOf(entry_at)) {
        use(SectorAt(sector), std::min(left, kSectorSize));
        left -= std::min(left, kSectorSize);
      }
    }
  };

  std::vector<bool> met(Chain(Get(kFirstDirectorySectorAt)).size() * kEntriesInSector);
  // The root is handled apart from the walk: its chain is the pool of small pieces, and marking
  // that as a stream would hide what lies in pieces that no stream takes.
  met[kRootEntry] = true;
  use(EntryAt(kRootEntry), kEntrySize);
  std::vector<uint32_t> waiting{Get(EntryAt(kRootEntry) + kChildAt)};
  while (!waiting.empty()) {
    const uint32_t entry = waiting.back();
    waiting.pop_back();
    // Skipping entries already met ends circles, and `at` throws for a link beyond the directory.
    if (entry == kNoEntry || met.at(entry)) continue;
    met[entry] = true;
    const size_t at = EntryAt(entry);
    use(at, kEntrySize);
    if (bytes[at + kTypeAt] != kStorage) use_stream(at);
    for (const size_t link : {kLeftSiblingAt, kRightSiblingAt, kChildAt}) waiting.push_back(Get(at + link));
  }

  std::vector<std::string> leftovers;
  // An unused entry counts as empty when it is zero except for its three links, which are all
  // ones.
  Bytes empty_entry(kEntrySize);
  for (const size_t link : {kLeftSiblingAt, kRightSiblingAt, kChildAt}) {
    std::fill_n(empty_entry.begin() + link, sizeof(uint32_t), 0xFF);
  }
  for (uint32_t entry = 0; entry < met.size(); ++entry) {
    const size_t at = EntryAt(entry);
    if (!met[entry] && !std::equal(empty_entry.begin(), empty_entry.end(), bytes.begin() + at)) {
      leftovers.push_back("entry " + std::to_string(entry));
    }
    // Its bytes are marked now, or the same entry would be reported again as part of its sector.
    if (!met[entry]) use(at, kEntrySize);
  }
  for (size_t start = kHeaderSize; start < bytes.size(); start += kSectorSize) {
    const size_t end = std::min(start + kSectorSize, bytes.size());
    size_t first = end;
    size_t count = 0;
    for (size_t at = start; at < end; ++at) {
      if (!used[at] && bytes[at] != 0) {
        first = std::min(first, at);
        ++count;
      }
    }
    if (count > 0) {
      leftovers.push_back("sector " + std::to_string(start / kSectorSize - 1) + ": " + std::to_string(count) +
                          " bytes from " + std::to_string(first - start));
    }
  }
  return leftovers;
}
