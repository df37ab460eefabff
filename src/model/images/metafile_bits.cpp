#include "model/images/metafile_bits.h"

#include <cstring>
#include <span>
#include <vector>

#include "model/images/packed_dib.h"

namespace {

using Words = std::span<const uint16_t>;

constexpr size_t kHeaderWords = sizeof(METAHEADER) / sizeof(uint16_t);
constexpr size_t kRecordHeadWords = 3;  // A u32 size and the function.
constexpr uint16_t kEndRecord = 0;

// Zeros after the last record: an end record, and room for GDI to read the fixed parameters of one that is too short.
constexpr size_t kPaddingWords = 64;

constexpr size_t WordsFor(size_t bytes) { return (bytes + 1) / 2; }

bool HoldsDib(Words parameters, size_t offset, UINT colour_usage = DIB_RGB_COLORS) {
  if (parameters.size() <= offset) return false;
  const Words dib = parameters.subspan(offset);
  return PackedDib::Parse({reinterpret_cast<const uint8_t*>(dib.data()), dib.size_bytes()}, colour_usage).has_value();
}

// Whether a record holds all that its counts promise.
bool IsComplete(uint16_t function, Words parameters, size_t object_count) {
  const size_t size = parameters.size();
  const auto at = [&](size_t index) -> size_t { return index < size ? parameters[index] : 0; };
  switch (function) {
    case META_SELECTOBJECT:
    case META_DELETEOBJECT:
    case META_SELECTPALETTE:
      return size > 0 && at(0) < object_count;
    case META_POLYGON:
    case META_POLYLINE:
      return size >= 1 + 2 * at(0);
    case META_POLYPOLYGON: {
      if (size < 1 + at(0)) return false;
      uint64_t points = 0;
      for (const uint16_t count : parameters.subspan(1, at(0))) points += count;
      return size >= 1 + at(0) + 2 * points;
    }
    case META_TEXTOUT:
      return size >= 3 + WordsFor(at(0));
    case META_EXTTEXTOUT:
      return size >= 4 + WordsFor(at(2));
    case META_CREATEPALETTE:
    case META_SETPALENTRIES:
    case META_ANIMATEPALETTE:
      return size >= 2 + 2 * at(1);
    case META_STRETCHDIB:
      return HoldsDib(parameters, 11, at(2));
    // These two also come without a bitmap, and are then one word longer than their fixed part.
    case META_DIBSTRETCHBLT:
      return size == 11 || HoldsDib(parameters, 10);
    case META_DIBBITBLT:
      return size == 9 || HoldsDib(parameters, 8);
    case META_DIBCREATEPATTERNBRUSH:
      return HoldsDib(parameters, 2, at(1));
    default:
      return true;
  }
}

// Follows the metafile's own saving and restoring of the device context.
class SaveDepth {
 public:
  // False for a record that would restore a state which the metafile did not save.
  bool Allows(uint16_t function, Words parameters) {
    if (function == META_SAVEDC) ++depth_;
    if (function != META_RESTOREDC) return true;
    const int steps = parameters.empty() ? 0 : -static_cast<int16_t>(parameters[0]);
    if (steps <= 0 || steps > depth_) return false;
    depth_ -= steps;
    return true;
  }

 private:
  int depth_ = 0;
};

}  // namespace

UniqueMetafile MakeCheckedMetafile(ByteSpan bits) {
  METAHEADER header;
  if (bits.size() < sizeof header) return {};
  std::memcpy(&header, bits.data(), sizeof header);
  if ((header.mtType != kMemoryMetafile && header.mtType != kDiskMetafile) || header.mtHeaderSize != kHeaderWords)
    return {};

  std::vector<uint16_t> words(bits.size() / sizeof(uint16_t));
  std::memcpy(words.data(), bits.data(), words.size() * sizeof(uint16_t));
  std::vector<uint16_t> checked(kHeaderWords);
  SaveDepth saves;
  Words rest = Words(words).subspan(kHeaderWords);
  while (rest.size() >= kRecordHeadWords && rest[2] != kEndRecord) {
    const size_t size = rest[0] | static_cast<size_t>(rest[1]) << 16;
    if (size < kRecordHeadWords || size > rest.size()) return {};
    const uint16_t function = rest[2];
    const Words parameters = rest.subspan(kRecordHeadWords, size - kRecordHeadWords);
    if (!IsComplete(function, parameters, header.mtNoObjects)) return {};
    if (function != META_ESCAPE && saves.Allows(function, parameters)) {
      checked.insert(checked.end(), rest.begin(), rest.begin() + size);
    }
    rest = rest.subspan(size);
  }
  if (rest.size() < kRecordHeadWords) return {};  // Cut short; what is lost may be most of the picture.
  checked.push_back(kRecordHeadWords);
  checked.resize(checked.size() + kPaddingWords);

  header.mtType = kMemoryMetafile;
  header.mtVersion = 0x300;
  header.mtSize = checked.size();
  std::memcpy(checked.data(), &header, sizeof header);
  return UniqueMetafile(SetMetaFileBitsEx(Words(checked).size_bytes(), reinterpret_cast<const BYTE*>(checked.data())));
}
