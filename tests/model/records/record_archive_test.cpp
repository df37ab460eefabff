#include "model/records/record_archive.h"

#include <gtest/gtest.h>

#include "model/records/int_exception.h"
#include "support/files.h"

namespace {

TEST(RecordArchive, SkipsWhatItsReaderDoesNotKnow) {
  const char* const kUnknownElements[] = {
      "90 0000",                                     // An empty record.
      "90 0080",                                     // A negative length consumes nothing.
      "FD 02000000 FFFF",                            // A long record.
      "05 FF",                                       // An empty group.
      "05 06 90 0100 FF FF FD 01000000 FF 07 FF FF"  // Nested groups, with end bytes inside records.
  };
  for (const std::string unknown : kUnknownElements) {
    CMemFile file(FromHex(unknown + " 80 0200 3412 FF"));
    CArchive archive(file, CArchive::Mode::Load);
    RECORDARCHIVE records(archive);
    int value = 0;
    records.ReadGroup([&](RecordTag tag) {
      if (tag != kFirstRecordTag) return false;
      records.ReadLength();
      value = records.Read<uint16_t>();
      return true;
    });
    EXPECT_EQ(value, 0x1234) << unknown;
    EXPECT_EQ(archive.Remaining(), 0u) << unknown;
  }
}

TEST(RecordArchive, WritesRecordsOfAnyLengthThatAReaderCanTake) {
  CMemFile file;
  CArchive archive(file, CArchive::Mode::Store);
  RECORDARCHIVE records(archive);
  records.WriteGroup(5, [&] {
    records.WriteValueRecord<int16_t>(0x81, -2);
    records.WriteRecord(0x82, [&] { records.WriteText("a"); });
    records.WriteLongRecord(FromHex("07"));
  });
  archive.Flush();
  EXPECT_EQ(file.bytes(), FromHex("05 81 0200 FEFF 82 0200 6100 FD 01000000 07 FF"));

  const auto write_text_of = [&](size_t length) {
    records.WriteRecord(0x80, [&] { records.WriteChars(std::string(length, 'x')); });
  };
  EXPECT_NO_THROW(write_text_of(32767));
  EXPECT_THROW(write_text_of(32768), CIntException);
}

}  // namespace
