#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "framework/base/handle.h"

using Bytes = std::vector<uint8_t>;
using ByteSpan = std::span<const uint8_t>;

// Bytes with a position: what an archive reads and writes. Failures throw `CFileException`.
class CFileBase {
 public:
  virtual ~CFileBase() = default;

  // Answers the number of bytes read, which is less than `size` only at the end.
  virtual size_t Read(void* buffer, size_t size) = 0;
  virtual void Write(const void* data, size_t size) = 0;
  virtual void Seek(uint64_t position) = 0;
  virtual uint64_t GetPosition() const = 0;
  virtual uint64_t GetLength() const = 0;

  Bytes ReadToEnd();
};

// A file on disk.
class CFile : public CFileBase {
 public:
  enum class Mode {
    Read,        // An existing file; others may read it too.
    ReadShared,  // An existing file, which others may also be writing.
    Create,      // A new or emptied file, kept from others.
  };

  CFile() = default;
  CFile(const std::string& path, Mode mode);  // Throws when it cannot be opened.

  // False, with the reason in GetLastError, when it cannot be opened.
  bool Open(const std::string& path, Mode mode);
  bool IsOpen() const { return handle_ != nullptr; }
  void Flush();  // Returns once the bytes are on the disk.
  void Close() { handle_.reset(); }

  size_t Read(void* buffer, size_t size) override;
  void Write(const void* data, size_t size) override;
  void Seek(uint64_t position) override;
  uint64_t GetPosition() const override;
  uint64_t GetLength() const override;

  static void Remove(const std::string& path);

 private:
  [[noreturn]] void ThrowLastError() const;

  UniqueHandle<HANDLE, ::CloseHandle> handle_;
  std::string path_;
};

// A file in memory.
class CMemFile : public CFileBase {
 public:
  CMemFile() = default;
  explicit CMemFile(ByteSpan bytes) : bytes_(bytes.begin(), bytes.end()) {}

  size_t Read(void* buffer, size_t size) override;
  void Write(const void* data, size_t size) override;
  void Seek(uint64_t position) override { position_ = position; }
  uint64_t GetPosition() const override { return position_; }
  uint64_t GetLength() const override { return bytes_.size(); }

  const Bytes& bytes() const { return bytes_; }

 private:
  Bytes bytes_;
  size_t position_ = 0;
};

// Makes `content` the file at `path`, all or nothing: it is written beside the file and then takes its place, so an
// earlier file survives any failure. Throws `CFileException`.
void ReplaceFileWith(const std::string& path, ByteSpan content);
// Deletes the drafts of `ReplaceFileWith` in the folder that a save left behind when its process was ended.
void DeleteAbandonedDrafts(const std::string& folder);
