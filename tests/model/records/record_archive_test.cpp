/*
 * Checks the tagged format from both sides: bytes given as hex are read to see that unknown
 * elements are stepped over, and written groups and records are compared byte for byte or read
 * back. Lengths and counts stand low byte first.
 */
#include "model/records/record_archive.h"

#include <gtest/gtest.h>

#include "framework/base/int_exception.h"
#include "support/files.h"
#include "support/record_bytes.h"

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
    // A known record holding 0x1234 and the group's end byte follow the unknown element. Skipping
    // a byte too many or too few would lose that value or leave bytes over.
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
  // The value -2 is stored as FE FF, and the text as its character and a zero byte.
  EXPECT_EQ(file.bytes(), FromHex("05 81 0200 FEFF 82 0200 6100 FD 01000000 07 FF"));

  // Whatever a reader takes by its 16-bit count is written whole; the record's length keeps its low 16 bits.
  for (const size_t length : {32768, 65535}) {
    const std::string text(length, 'x');
    const Bytes written = WrittenBy([&](RECORDARCHIVE& records) {
      records.WriteRecord(0x80, [&] {
        records.WriteCountedText(text);
        records.WriteCountedText(text);
      });
    });
    // Each text takes a 2-byte count and its characters. For 32768 that makes 2 * 32770 = 65540
    // bytes, and the record's length field holds 65540 % 65536 = 4. The 3 further bytes are the
    // tag and that field.
    const size_t payload = 2 * (2 + length);
    ASSERT_EQ(written.size(), 3 + payload) << length;
    EXPECT_EQ(written[1] | written[2] << 8, payload % 0x10000) << length;
    ReadFrom(
        written,
        [&](RECORDARCHIVE& records) {
          EXPECT_EQ(records.ReadLength(), payload % 0x10000);
          EXPECT_EQ(records.ReadCountedText(), text);
          EXPECT_EQ(records.ReadCountedText(), text);
        },
        1);
  }
  // One character more than a 16-bit count can express is refused, not cut.
  EXPECT_THROW(WrittenBy([](RECORDARCHIVE& records) { records.WriteCountedText(std::string(65536, 'x')); }),
               CIntException);
}

}  // namespace
