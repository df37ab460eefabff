// The records of the form file's body that are the model's own, each writer beside its reader.

#include "model/document/form_content.h"

namespace {

// The one record of a bare form's section: zeros that nobody reads.
constexpr RecordTag kBareFormRecord = 0x81;
// Writer and reader share this size. If they differed, the skip would end in the wrong place and
// the next tag would be misread.
constexpr size_t kBareFormRecordSize = 16;

void WriteOptions(RECORDARCHIVE& records, RecordTag tag, const std::array<uint16_t, 2>& options) {
  records.WriteRecord(tag, [&] {
    for (const uint16_t option : options) records.Write<uint16_t>(option);
  });
}

// Like the other record readers here, it begins at the length, because the group that dispatched
// the tag has already consumed it. The two values follow as 2 bytes each, 4 in all.
void ReadOptions(RECORDARCHIVE& records, std::array<uint16_t, 2>& options) {
  records.ReadLength();
  for (uint16_t& option : options) option = records.Read<uint16_t>();
}

}  // namespace

void FORMMODEL::WriteRecord9B(RECORDARCHIVE& records, RecordTag tag) const {
  records.WriteValueRecord<uint16_t>(tag, content_->last_ole_object_number);
}

void FORMMODEL::ReadRecord9B(RECORDARCHIVE& records) {
  records.ReadLength();
  content_->last_ole_object_number = records.Read<uint16_t>();
}

// The size written is what GetPageSizeTwips returns, not the page_size member that the reader
// fills. Width comes before height, each as a signed 32-bit number.
void FORMMODEL::WritePageSizeRecord(RECORDARCHIVE& records, RecordTag tag) {
  const CSize size = GetPageSizeTwips();
  records.WriteRecord(tag, [&] {
    records.Write<int32_t>(size.cx);
    records.Write<int32_t>(size.cy);
  });
}

void FORMMODEL::ReadPageSizeRecord(RECORDARCHIVE& records) {
  records.ReadLength();
  content_->page_size.cx = records.Read<int32_t>();
  content_->page_size.cy = records.Read<int32_t>();
}

void FORMMODEL::WriteRecord9A(RECORDARCHIVE& records, RecordTag tag) const {
  WriteOptions(records, tag, content_->first_options);
}

void FORMMODEL::ReadRecord9A(RECORDARCHIVE& records) { ReadOptions(records, content_->first_options); }

void FORMMODEL::WriteRecord9C(RECORDARCHIVE& records, RecordTag tag) const {
  WriteOptions(records, tag, content_->second_options);
}

void FORMMODEL::ReadRecord9C(RECORDARCHIVE& records) { ReadOptions(records, content_->second_options); }

// WriteSections calls this only for a text that is not empty. A file without the record leaves
// tip_text as the reset before loading made it.
void FORMMODEL::WriteTextRecordA0(RECORDARCHIVE& records, RecordTag tag) const {
  records.WriteRecord(tag, [&] { records.WriteCountedText(content_->tip_text); });
}

void FORMMODEL::ReadTextRecordA0(RECORDARCHIVE& records) {
  records.ReadLength();
  content_->tip_text = records.ReadCountedText();
}

void FORMMODEL::WriteSection73(RECORDARCHIVE& records, RecordTag tag) {
  records.WriteGroup(
      tag, [&] { records.WriteRecord(kBareFormRecord, [&] { records.WriteBytes(Bytes(kBareFormRecordSize)); }); });
}

// Reading leaves no trace in the model: the section is stepped over, and file_options_.bare is not
// set from it.
void FORMMODEL::ReadSection73(RECORDARCHIVE& records) {
  records.ReadGroup([&](RecordTag tag) {
    if (tag != kBareFormRecord) return false;
    records.ReadLength();
    records.Skip(kBareFormRecordSize);
    return true;
  });
}

// The group is opened here because the job itself writes only its record.
void FORMMODEL::WritePrintJob(RECORDARCHIVE& records, RecordTag tag) const {
  records.WriteGroup(tag, [&] { content_->print_job.Write(records); });
}

void FORMMODEL::ReadPrintJob(RECORDARCHIVE& records) {
  // The job's answer is passed on unchanged, so a tag it does not know is reported to ReadGroup as
  // not handled. Without this section, the job's present flag is not set.
  records.ReadGroup([&](RecordTag tag) { return content_->print_job.ReadElement(records, tag); });
}
