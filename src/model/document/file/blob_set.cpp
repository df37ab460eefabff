/*
 * Stores a set of optional parts as nested record groups, each part holding a kind and two byte
 * blocks. A part's slot in the set is encoded in its group tag, and reading turns the tag back
 * into the slot.
 */
#include "model/document/file/blob_set.h"

namespace {

constexpr RecordTag kFirstPartGroup = 0x41;

// In a part.
constexpr RecordTag kKindRecord = 0x81;
constexpr RecordTag kBlockAGroup = 'A';
constexpr RecordTag kBlockBGroup = 'B';

// The same value as kKindRecord, without a clash, because tags are told apart only within their
// own group.
constexpr RecordTag kBlockRecord = 0x81;

void WriteBlock(RECORDARCHIVE& records, RecordTag tag, const Bytes& block) {
  records.WriteGroup(tag, [&] {
    records.WriteRecord(kBlockRecord, [&] {
      records.WriteCount(block.size());
      records.WriteBytes(block);
    });
  });
}

void ReadBlock(RECORDARCHIVE& records, Bytes& block) {
  records.ReadGroup([&](RecordTag tag) {
    if (tag != kBlockRecord) return false;
    records.ReadLength();
    // The count is read as 16 bits, so a block read here has at most 65535 bytes.
    block = records.ReadBytes(records.Read<uint16_t>());
    return true;
  });
}

}  // namespace

void BLOBPART::Write(RECORDARCHIVE& records, RecordTag tag) const {
  records.WriteGroup(tag, [&] {
    records.WriteValueRecord<uint8_t>(kKindRecord, kind);
    WriteBlock(records, kBlockAGroup, block_a);
    WriteBlock(records, kBlockBGroup, block_b);
  });
}

void BLOBPART::Read(RECORDARCHIVE& records) {
  records.ReadGroup([&](RecordTag tag) {
    switch (tag) {
      case kKindRecord:
        records.ReadLength();
        kind = records.Read<uint8_t>();
        return true;
      case kBlockAGroup:
        ReadBlock(records, block_a);
        return true;
      case kBlockBGroup:
        ReadBlock(records, block_b);
        return true;
      default:
        return false;
    }
  });
}

void BLOBSET::Write(RECORDARCHIVE& records, RecordTag section) const {
  records.WriteGroup(section, [&] {
    for (size_t index = 0; index < parts.size(); ++index) {
      // An empty slot writes nothing, yet later parts keep their tags: slot 2 is 0x43 whether or
      // not slot 1 is filled.
      if (parts[index]) parts[index]->Write(records, kFirstPartGroup + index);
    }
  });
}

void BLOBSET::Read(RECORDARCHIVE& records) {
  records.ReadGroup([&](RecordTag tag) {
    if (tag < kFirstPartGroup || tag >= kFirstPartGroup + parts.size()) return false;
    // Starts from a fresh part, so a repeated tag replaces the earlier one entirely. Slots whose
    // tag does not occur are left as they were.
    parts[tag - kFirstPartGroup].emplace().Read(records);
    return true;
  });
}
