#include "framework/io/compound_file_layout.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

constexpr uint8_t kSignature[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
constexpr uint16_t kLittleEndian = 0xFFFE;
constexpr uint16_t kSmallSectorShift = 9;
constexpr uint16_t kLargeSectorShift = 12;
constexpr uint16_t kMiniSectorShift = 6;
constexpr uint32_t kMiniSectorSize = 1 << kMiniSectorShift;
constexpr uint32_t kMiniStreamCutoff = 4096;  // Smaller streams live in the mini stream.
constexpr size_t kHeaderSize = 512;
constexpr size_t kFatSectorsInHeader = 109;

// The places of the header's fields.
constexpr size_t kByteOrderAt = 0x1C;
constexpr size_t kSectorShiftAt = 0x1E;
constexpr size_t kMiniSectorShiftAt = 0x20;
constexpr size_t kFatSectorCountAt = 0x2C;
constexpr size_t kFirstDirectorySectorAt = 0x30;
constexpr size_t kMiniStreamCutoffAt = 0x38;
constexpr size_t kFirstMiniFatSectorAt = 0x3C;
constexpr size_t kFirstDifatSectorAt = 0x44;
constexpr size_t kFatSectorsAt = 0x4C;

// The marks of a chain's end; every sector number above the last is a mark.
constexpr uint32_t kLastSectorNumber = 0xFFFFFFFA;
constexpr uint32_t kEndOfChain = 0xFFFFFFFE;

// A directory entry and the places of its fields.
constexpr size_t kEntrySize = 128;
constexpr size_t kTypeAt = 66;
constexpr size_t kLeftSiblingAt = 68;
constexpr size_t kRightSiblingAt = 72;
constexpr size_t kChildAt = 76;
constexpr size_t kLinksAt[] = {kLeftSiblingAt, kRightSiblingAt, kChildAt};
constexpr size_t kStartSectorAt = 116;
constexpr size_t kSizeAt = 120;
constexpr uint32_t kNoEntry = 0xFFFFFFFF;
constexpr uint32_t kRootEntry = 0;
enum EntryType : uint8_t { kStorage = 1, kStream = 2, kRoot = 5 };

template <class Value>
Value ValueAt(ByteSpan bytes, size_t at) {
  Value value;
  std::memcpy(&value, bytes.subspan(at, sizeof value).data(), sizeof value);
  return value;
}

// A table of next sectors, with the sectors that chains have taken.
struct SectorTable {
  std::vector<uint32_t> next;
  std::vector<bool> taken;

  void Append(ByteSpan sector) {
    for (size_t at = 0; at < sector.size(); at += sizeof(uint32_t)) next.push_back(ValueAt<uint32_t>(sector, at));
    taken.resize(next.size());
  }

  // The chain from `first` to its end, or nothing when it leaves the table, or meets a sector taken already, as a
  // chain that goes round in a circle does.
  std::optional<std::vector<uint32_t>> Take(uint32_t first) {
    std::vector<uint32_t> chain;
    for (uint32_t sector = first; sector != kEndOfChain; sector = next[sector]) {
      if (sector >= next.size() || taken[sector]) return std::nullopt;
      taken[sector] = true;
      chain.push_back(sector);
    }
    return chain;
  }
};

// A stretch of a file's bytes.
struct Extent {
  uint64_t at;
  uint64_t size;
};

// Reads a compound file's header and tables, and follows every chain that its directory's tree reaches. On the way it
// notes which bytes hold something: the header, the tables, the entries that the tree meets and the bytes of their
// streams.
class Layout {
 public:
  explicit Layout(CFileBase& file) : file_(file), length_(file.GetLength()) {}

  bool IsWhole() {
    return ReadHeader() && ReadFat() && ReadDirectory() && ReadMiniFat() && HoldsMiniStream() && HoldsTree();
  }

  // Of a whole file, in no order.
  const std::vector<Extent>& used() const { return used_; }

  // Where the entries are that the tree does not meet.
  std::vector<uint64_t> UnusedEntries() const {
    std::vector<uint64_t> places;
    for (uint32_t entry = 0; entry < met_.size(); ++entry) {
      if (!met_[entry]) places.push_back(EntryPlace(entry));
    }
    return places;
  }

 private:
  // A unit of a stream's chain, with how many of its bytes the stream uses.
  struct Piece {
    uint32_t unit;
    uint32_t used;
  };

  std::optional<Bytes> Read(uint64_t at, size_t size) {
    if (at > length_ || size > length_ - at) return std::nullopt;
    Bytes bytes(size);
    file_.Seek(at);
    if (file_.Read(bytes.data(), size) != size) return std::nullopt;
    return bytes;
  }

  uint64_t SectorAt(uint32_t sector) const { return (uint64_t{sector} + 1) * sector_size_; }

  std::optional<Bytes> ReadSector(uint32_t sector) {
    if (sector > kLastSectorNumber) return std::nullopt;
    return Read(SectorAt(sector), sector_size_);
  }

  std::optional<Bytes> ReadUsedSector(uint32_t sector) {
    std::optional<Bytes> bytes = ReadSector(sector);
    if (bytes) used_.push_back({SectorAt(sector), sector_size_});
    return bytes;
  }

  // The whole sectors of a table's chain, one after the other.
  std::optional<Bytes> ReadTable(uint32_t first, std::vector<uint32_t>& sectors) {
    std::optional<std::vector<uint32_t>> chain = fat_.Take(first);
    if (!chain) return std::nullopt;
    Bytes table;
    for (const uint32_t sector : *chain) {
      const std::optional<Bytes> bytes = ReadSector(sector);
      if (!bytes) return std::nullopt;
      table.insert(table.end(), bytes->begin(), bytes->end());
    }
    sectors = std::move(*chain);
    return table;
  }

  bool ReadHeader() {
    std::optional<Bytes> header = Read(0, kHeaderSize);
    if (!header || !std::equal(std::begin(kSignature), std::end(kSignature), header->begin())) return false;
    const auto shift = ValueAt<uint16_t>(*header, kSectorShiftAt);
    if (ValueAt<uint16_t>(*header, kByteOrderAt) != kLittleEndian ||
        (shift != kSmallSectorShift && shift != kLargeSectorShift) ||
        ValueAt<uint16_t>(*header, kMiniSectorShiftAt) != kMiniSectorShift ||
        ValueAt<uint32_t>(*header, kMiniStreamCutoffAt) != kMiniStreamCutoff) {
      return false;
    }
    sector_size_ = uint32_t{1} << shift;
    header_ = std::move(*header);
    used_.push_back({0, kHeaderSize});  // In a file of large sectors the rest of the first one stays empty.
    return true;
  }

  // The table's sectors are named in the header and then in a chain of sectors that each end with the next one's
  // number.
  bool ReadFat() {
    const auto count = ValueAt<uint32_t>(header_, kFatSectorCountAt);
    if (count > length_ / sector_size_) return false;  // More than the file could hold.
    std::vector<uint32_t> places;
    for (size_t index = 0; index < std::min<size_t>(count, kFatSectorsInHeader); ++index) {
      places.push_back(ValueAt<uint32_t>(header_, kFatSectorsAt + index * sizeof(uint32_t)));
    }
    const size_t last = sector_size_ - sizeof(uint32_t);
    for (uint32_t next = ValueAt<uint32_t>(header_, kFirstDifatSectorAt); places.size() < count;) {
      const std::optional<Bytes> sector = ReadUsedSector(next);
      if (!sector) return false;
      for (size_t at = 0; at < last && places.size() < count; at += sizeof(uint32_t)) {
        places.push_back(ValueAt<uint32_t>(*sector, at));
      }
      next = ValueAt<uint32_t>(*sector, last);
    }
    for (const uint32_t place : places) {
      const std::optional<Bytes> sector = ReadUsedSector(place);
      if (!sector) return false;
      fat_.Append(*sector);
    }
    return true;
  }

  bool ReadDirectory() {
    std::optional<Bytes> directory = ReadTable(ValueAt<uint32_t>(header_, kFirstDirectorySectorAt), directory_sectors_);
    if (!directory || directory->empty()) return false;
    directory_ = std::move(*directory);
    return Entry(kRootEntry)[kTypeAt] == kRoot;
  }

  bool ReadMiniFat() {
    const auto first = ValueAt<uint32_t>(header_, kFirstMiniFatSectorAt);
    if (first == kEndOfChain) return true;
    std::vector<uint32_t> sectors;
    const std::optional<Bytes> table = ReadTable(first, sectors);
    if (!table) return false;
    mini_fat_.Append(*table);
    for (const uint32_t sector : sectors) used_.push_back({SectorAt(sector), sector_size_});
    return true;
  }

  ByteSpan Entry(uint32_t entry) const { return ByteSpan(directory_).subspan(entry * kEntrySize, kEntrySize); }

  uint64_t EntryPlace(uint32_t entry) const {
    const uint64_t at = uint64_t{entry} * kEntrySize;
    return SectorAt(directory_sectors_[at / sector_size_]) + at % sector_size_;
  }

  // Files of small sectors may keep anything in the upper half of a size.
  uint64_t SizeOf(ByteSpan entry) const {
    const auto size = ValueAt<uint64_t>(entry, kSizeAt);
    return sector_size_ == uint32_t{1} << kSmallSectorShift ? static_cast<uint32_t>(size) : size;
  }

  // Where a stream's units are: sectors of the file, or mini sectors of the mini stream.
  enum class Units { kSectors, kMiniSectors };

  // Whether the file has the first `used` bytes of the unit.
  bool HoldsUnit(Units units, uint32_t unit, uint64_t used) const {
    if (units == Units::kMiniSectors) return uint64_t{unit} * kMiniSectorSize + used <= mini_stream_size_;
    return unit <= kLastSectorNumber && SectorAt(unit) <= length_ && used <= length_ - SectorAt(unit);
  }

  // The units that the size takes as far as the chain goes, which hold less than the size when it claims too much.
  // Nothing when the chain does not end, or the file lacks a unit that the size needs as far as the chain goes.
  std::optional<std::vector<Piece>> PiecesOf(Units units, uint32_t first, uint64_t size) {
    if (size == 0) return std::vector<Piece>();  // Nothing is read, wherever it says that it starts.
    const bool mini = units == Units::kMiniSectors;
    const std::optional<std::vector<uint32_t>> chain = (mini ? mini_fat_ : fat_).Take(first);
    if (!chain) return std::nullopt;
    const uint32_t unit_size = mini ? kMiniSectorSize : sector_size_;
    std::vector<Piece> pieces;
    uint64_t held = 0;
    for (size_t index = 0; index < chain->size() && held < size; ++index) {
      const auto used = static_cast<uint32_t>(std::min<uint64_t>(unit_size, size - held));
      if (!HoldsUnit(units, (*chain)[index], used)) return std::nullopt;
      pieces.push_back({(*chain)[index], used});
      held += used;
    }
    return pieces;
  }

  // The mini stream is the root's chain of sectors. Only the mini sectors of streams count as used.
  bool HoldsMiniStream() {
    const ByteSpan root = Entry(kRootEntry);
    const std::optional<std::vector<Piece>> pieces =
        PiecesOf(Units::kSectors, ValueAt<uint32_t>(root, kStartSectorAt), SizeOf(root));
    if (!pieces) return false;
    for (const Piece& piece : *pieces) {
      mini_stream_sectors_.push_back(piece.unit);
      mini_stream_size_ += piece.used;
    }
    return true;
  }

  // Where the mini stream's byte is in the file.
  uint64_t MiniStreamPlace(uint64_t at) const {
    return SectorAt(mini_stream_sectors_[at / sector_size_]) + at % sector_size_;
  }

  bool HoldsStream(ByteSpan entry) {
    const uint64_t size = SizeOf(entry);
    const Units units = size < kMiniStreamCutoff ? Units::kMiniSectors : Units::kSectors;
    const std::optional<std::vector<Piece>> pieces = PiecesOf(units, ValueAt<uint32_t>(entry, kStartSectorAt), size);
    if (!pieces) return false;
    for (const Piece& piece : *pieces) {
      // A mini sector never crosses a sector of the mini stream.
      const uint64_t at =
          units == Units::kSectors ? SectorAt(piece.unit) : MiniStreamPlace(piece.unit * kMiniSectorSize);
      used_.push_back({at, piece.used});
    }
    return true;
  }

  bool HoldsTree() {
    const size_t count = directory_.size() / kEntrySize;
    met_.assign(count, false);
    met_[kRootEntry] = true;
    used_.push_back({EntryPlace(kRootEntry), kEntrySize});
    std::vector<uint32_t> waiting{ValueAt<uint32_t>(Entry(kRootEntry), kChildAt)};
    while (!waiting.empty()) {
      const uint32_t entry = waiting.back();
      waiting.pop_back();
      if (entry == kNoEntry) continue;
      if (entry >= count || met_[entry]) return false;
      met_[entry] = true;
      used_.push_back({EntryPlace(entry), kEntrySize});
      const ByteSpan fields = Entry(entry);
      if (fields[kTypeAt] == kStorage) {
        waiting.push_back(ValueAt<uint32_t>(fields, kChildAt));
      } else if (fields[kTypeAt] != kStream || !HoldsStream(fields)) {
        return false;
      }
      waiting.push_back(ValueAt<uint32_t>(fields, kLeftSiblingAt));
      waiting.push_back(ValueAt<uint32_t>(fields, kRightSiblingAt));
    }
    return true;
  }

  CFileBase& file_;
  const uint64_t length_;
  Bytes header_;
  uint32_t sector_size_ = 0;
  SectorTable fat_;
  SectorTable mini_fat_;
  Bytes directory_;
  std::vector<uint32_t> directory_sectors_;
  std::vector<uint32_t> mini_stream_sectors_;
  uint64_t mini_stream_size_ = 0;
  std::vector<bool> met_;
  std::vector<Extent> used_;
};

}  // namespace

bool IsWholeCompoundFile(CFileBase& file) { return Layout(file).IsWhole(); }

void ClearUnusedParts(Bytes& file) {
  CMemFile reader(file);
  Layout layout(reader);
  if (!layout.IsWhole()) return;  // What it uses is not known, so nothing is cleared.

  std::vector<Extent> used = layout.used();
  std::ranges::sort(used, {}, &Extent::at);
  uint64_t cleared_to = 0;
  for (const Extent& extent : used) {
    if (extent.at > cleared_to) std::fill(file.begin() + cleared_to, file.begin() + extent.at, 0);
    cleared_to = std::max(cleared_to, extent.at + extent.size);
  }
  if (cleared_to < file.size()) std::fill(file.begin() + cleared_to, file.end(), 0);

  // An unused entry has no siblings and no child, rather than entry 0, which is the root.
  for (const uint64_t entry : layout.UnusedEntries()) {
    for (const size_t link : kLinksAt) std::memcpy(&file[entry + link], &kNoEntry, sizeof kNoEntry);
  }
}

bool IsDamagedCompoundFile(const std::string& path) {
  CFile file;
  return file.Open(path, CFile::Mode::ReadShared) && !IsWholeCompoundFile(file);
}
