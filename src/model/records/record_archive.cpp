#include "model/records/record_archive.h"

#include "framework/base/int_exception.h"

void RECORDARCHIVE::ChargeItems(size_t count) {
  charged_items_ += count;
  if (charged_items_ > archive_.GetFile().GetLength()) ThrowUnsupportedFormat();
}

void RECORDARCHIVE::WriteLongRecord(ByteSpan payload) {
  WriteTag(kLongRecord);
  Write<uint32_t>(payload.size());
  WriteBytes(payload);
}

void RECORDARCHIVE::WriteBytes(const void* data, size_t size) {
  if (!staging_) return archive_.WriteBytes(data, size);
  const auto* bytes = static_cast<const uint8_t*>(data);
  staged_.insert(staged_.end(), bytes, bytes + size);
}

void RECORDARCHIVE::WriteText(std::string_view text) {
  WriteChars(text);
  Write<char>('\0');
}

void RECORDARCHIVE::WriteCountedText(std::string_view text) {
  WriteCount(text.size());
  WriteChars(text);
}

void RECORDARCHIVE::WriteCount(size_t count) {
  if (count > UINT16_MAX) ThrowUnsupportedFormat();
  Write<uint16_t>(count);
}

void RECORDARCHIVE::BeginRecord() {
  staged_.clear();
  staging_ = true;
}

void RECORDARCHIVE::EndRecord(RecordTag tag) {
  staging_ = false;
  WriteTag(tag);
  Write<uint16_t>(static_cast<uint16_t>(staged_.size()));
  WriteBytes(staged_);
}

void SkipTaggedRecord(RECORDARCHIVE& records, RecordTag tag) {
  // Nesting is counted, not recursed into: the file chooses the depth.
  for (int depth = 0;; tag = records.ReadTag()) {
    if (tag < kFirstRecordTag) {
      ++depth;
    } else if (tag == kEndOfGroup && depth > 0) {
      --depth;
    } else if (tag == kLongRecord) {
      records.Skip(records.Read<uint32_t>());
    } else if (const int length = records.Read<int16_t>(); length > 0) {
      records.Skip(length);
    }
    if (depth == 0) return;
  }
}
