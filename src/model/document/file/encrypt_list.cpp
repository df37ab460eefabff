/*
 * Keeps the list of encrypted fields in step with the form and stores it as one group: a header
 * value, then a nested group for each entry. Saving prunes first, so pairs whose button or field
 * has gone do not reach the file. Loading empties the list and appends entries in file order
 * without pruning, so ids that nothing on the form uses can stay until the next save.
 */
#include "model/document/file/encrypt_list.h"

#include "framework/base/int_exception.h"
#include "model/document/file/id_set.h"
#include "model/document/filling_order.h"
#include "model/document/form_model.h"
#include "model/objects/buttons/encrypt_button.h"
#include "model/objects/core/object_list.h"
#include "model/objects/field/field.h"

namespace {

// Equal to kEntryRecord without conflict, because a tag is compared only inside the group being
// read.
constexpr RecordTag kHeaderRecord = 0x81;
constexpr RecordTag kEntryGroup = 'A';
constexpr RecordTag kEntryRecord = 0x81;

}  // namespace

void ENCRYPTENTRY::Write(RECORDARCHIVE& records, RecordTag tag) const {
  records.WriteGroup(tag, [&] {
    records.WriteRecord(kEntryRecord, [&] {
      records.Write<uint16_t>(field_id);
      records.Write<uint32_t>(record_id);
    });
  });
}

void ENCRYPTENTRY::Read(RECORDARCHIVE& records) {
  records.ReadGroup([&](RecordTag tag) {
    if (tag != kEntryRecord) return false;
    records.ReadLength();
    field_id = records.Read<uint16_t>();
    record_id = records.Read<uint32_t>();
    return true;
  });
}

void ENCRYPTLIST::Prune() {
  IDSET record_ids;
  for (const FORMOBJ& object : model_.GetObjects().Tree()) {
    const auto* button = dynamic_cast<const FEncryptButton*>(&object);
    if (button && button->GetRecordId() != FEncryptButton::kNoRecord) record_ids.Add(button->GetRecordId());
  }
  IDSET field_ids;
  // A field counts as present only if it is in the filling order, which may hold null places.
  for (const FFIELD* field : model_.GetFillOrder()) {
    if (field && field->GetFieldId() != FFIELD::kNoId) field_ids.Add(field->GetFieldId());
  }
  std::erase_if(entries_, [&](const ENCRYPTENTRY& entry) {
    // Both ids must be known: with record 5 and fields 1 and 2 on the form, (1, 5) stays, while
    // (3, 5) and (1, 6) go.
    return !record_ids.Contains(entry.record_id) || !field_ids.Contains(entry.field_id);
  });
}

void ENCRYPTLIST::Write(RECORDARCHIVE& records, RecordTag section) {
  Prune();
  records.WriteGroup(section, [&] {
    records.WriteValueRecord<uint32_t>(kHeaderRecord, header_);
    for (const ENCRYPTENTRY& entry : entries_) entry.Write(records, kEntryGroup);
  });
}

void ENCRYPTLIST::Read(RECORDARCHIVE& records) {
  RemoveAll();
  records.ReadGroup([&](RecordTag tag) {
    switch (tag) {
      case kHeaderRecord:
        records.ReadLength();
        header_ = records.Read<uint32_t>();
        return true;
      case kEntryGroup:
        // Tested before appending, so 32767 entries are accepted and one more raises the error.
        if (entries_.size() == INT16_MAX) ThrowUnsupportedFormat();
        entries_.emplace_back().Read(records);
        return true;
      default:
        return false;
    }
  });
}
