#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/io/file.h"

// What may be stored as its little-endian bytes. Not bool: a stored byte need not be 0 or 1.
template <class T>
concept Storable = (std::is_arithmetic_v<T> || std::is_enum_v<T>)&&!std::is_same_v<T, bool>;

// Buffered reading or writing of a file from its current position. This is the door for untrusted bytes: reading past
// the end throws `CArchiveException`, and nothing is allocated for bytes that are not there.
class CArchive {
 public:
  enum class Mode { Load, Store };

  CArchive(CFileBase& file, Mode mode);
  ~CArchive();  // Flushes, but cannot report a failure: a writer calls `Close` itself.
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  bool IsLoading() const { return mode_ == Mode::Load; }
  bool IsStoring() const { return mode_ == Mode::Store; }
  CFileBase& GetFile() const { return file_; }

  // Inline while the buffer holds the value, since a form is read a few bytes at a time.
  template <Storable T>
  T Read() {
    T value;
    if (next_ + sizeof value <= end_) {
      std::memcpy(&value, &buffer_[next_], sizeof value);
      next_ += sizeof value;
    } else {
      ReadExactly(&value, sizeof value);
    }
    return value;
  }
  void ReadExactly(void* buffer, size_t size);
  size_t ReadSome(void* buffer, size_t size);  // Less than `size` only at the end.
  Bytes ReadBytes(size_t size);
  std::string ReadChars(size_t size);  // Exactly these bytes, zero bytes included.
  std::string ReadText(size_t size);   // Consumes `size` bytes and answers those before the first zero byte.
  void Skip(size_t size);
  uint64_t Remaining() const;

  // The type is always spelt out, since it is the file format.
  template <Storable T>
  void Write(std::type_identity_t<T> value) {
    WriteBytes(&value, sizeof value);
  }
  void WriteBytes(const void* data, size_t size);
  void WriteBytes(ByteSpan bytes) { WriteBytes(bytes.data(), bytes.size()); }
  void WriteChars(std::string_view text) { WriteBytes(text.data(), text.size()); }

  // Leaves the file at the archive's position: writes what is buffered, or gives back what was read ahead.
  void Flush();
  void Close() { Flush(); }

 private:
  void Require(size_t size) const;

  CFileBase& file_;
  Mode mode_;
  uint64_t unread_ = 0;  // Bytes of the file beyond the buffer.
  std::array<uint8_t, 4096> buffer_;
  size_t next_ = 0;
  size_t end_ = 0;
};
