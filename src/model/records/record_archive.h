#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/io/archive.h"

class FORMMODEL;

// The first byte of every element says what follows. A tag means something only inside its own group.
//
//   0x00-0x7F  group         elements, closed by kEndOfGroup
//   0x80-0xFC  short record  u16 length, payload
//   0xFD       long record   u32 length, payload
//   0xFE       array record  u16 count, u16 element size, elements (only where its own reader expects it)
using RecordTag = uint8_t;
inline constexpr RecordTag kFirstRecordTag = 0x80;
inline constexpr RecordTag kLongRecord = 0xFD;
inline constexpr RecordTag kArrayRecord = 0xFE;
inline constexpr RecordTag kEndOfGroup = 0xFF;

class RECORDARCHIVE;

// Skips the element whose tag has just been read, with everything nested in it.
void SkipTaggedRecord(RECORDARCHIVE& records, RecordTag tag);

// Reads and writes tagged records through an archive. It lives for one serialisation.
class RECORDARCHIVE {
 public:
  explicit RECORDARCHIVE(CArchive& archive, FORMMODEL* owner = nullptr) : archive_(archive), owner_(owner) {}

  CArchive& archive() const { return archive_; }
  FORMMODEL* owner() const { return owner_; }  // Null for a data file.

  // Reads the elements of a group whose tag has been consumed, up to and including its end. `read_element(tag)` reads
  // an element that it knows and answers true; the others are skipped.
  template <class Reader>
  void ReadGroup(Reader&& read_element) {
    for (RecordTag tag = ReadTag(); tag != kEndOfGroup; tag = ReadTag()) {
      if (!read_element(tag)) SkipTaggedRecord(*this, tag);
    }
  }

  RecordTag ReadTag() { return Read<RecordTag>(); }

  // A known record's length is neither checked against its fields nor used to skip.
  uint16_t ReadLength() { return last_length_ = Read<uint16_t>(); }
  uint16_t last_length() const { return last_length_; }

  template <Storable T>
  T Read() {
    return archive_.Read<T>();
  }
  Bytes ReadBytes(size_t size) { return archive_.ReadBytes(size); }
  std::string ReadChars(size_t size) { return archive_.ReadChars(size); }
  std::string ReadText(size_t size) { return archive_.ReadText(size); }  // Cut at the first zero byte.
  std::string ReadCountedText() { return ReadText(Read<uint16_t>()); }
  void Skip(size_t size) { archive_.Skip(size); }

  // For things that a record makes by a bare count, before any bytes of theirs are seen. Refuses a file that asks for
  // more of them in all than it has bytes.
  void ChargeItems(size_t count);

  template <class Writer>
  void WriteGroup(RecordTag tag, Writer&& write_elements) {
    WriteTag(tag);
    write_elements();
    WriteTag(kEndOfGroup);
  }

  // Writes a short record. What `write_fields` writes through this object is staged, since the length comes first.
  //
  // A skipper takes a length over 32767 as negative and skips nothing, but the readers of a known record read its
  // fields and never its length. So a long text is written whole, after the low 16 bits of its record's length.
  template <class Writer>
  void WriteRecord(RecordTag tag, Writer&& write_fields) {
    BeginRecord();
    write_fields();
    EndRecord(tag);
  }

  // A short record of one field.
  template <Storable T>
  void WriteValueRecord(RecordTag tag, std::type_identity_t<T> value) {
    WriteRecord(tag, [&] { Write<T>(value); });
  }

  void WriteLongRecord(ByteSpan payload);

  void WriteTag(RecordTag tag) { Write<RecordTag>(tag); }
  template <Storable T>
  void Write(std::type_identity_t<T> value) {
    WriteBytes(&value, sizeof value);
  }
  void WriteBytes(const void* data, size_t size);
  void WriteBytes(ByteSpan bytes) { WriteBytes(bytes.data(), bytes.size()); }
  void WriteChars(std::string_view text) { WriteBytes(text.data(), text.size()); }  // No zero byte.
  void WriteText(std::string_view text);                                            // With a zero byte.
  void WriteCountedText(std::string_view text);  // Its u16 length, then the text without a zero byte.
  // A u16 count of what follows. One that does not fit throws `CIntException`, since no reader could find the end.
  void WriteCount(size_t count);

 private:
  void BeginRecord();
  void EndRecord(RecordTag tag);

  CArchive& archive_;
  FORMMODEL* owner_;
  Bytes staged_;
  bool staging_ = false;
  uint16_t last_length_ = 0;
  uint64_t charged_items_ = 0;
};
