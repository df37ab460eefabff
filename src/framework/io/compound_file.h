#pragma once

#include <string>

#include "framework/io/storage.h"

// Opens a compound file so that changes wait for a commit. One that is read-only, or that somebody else writes, is
// opened for reading. Throws `CFileException` when the file cannot be had and `COleException` when it is not a compound
// file, or not a whole one.
ComPtr<IStorage> OpenCompoundFile(const std::string& path);

// A new compound file in memory. Its storage may outlive this object.
class MemoryCompoundFile {
 public:
  MemoryCompoundFile();

  const ComPtr<IStorage>& storage() const { return storage_; }
  // Commits the storage. Of the bytes, those that the file does not use are zero, so that what the memory held before
  // does not go out with the file.
  Bytes GetBytes() const;

 private:
  ComPtr<ILockBytes> memory_;
  ComPtr<IStorage> storage_;
};

// All that a stream really holds, whatever size a damaged file claims for it. Throws `COleException`, also for a
// missing stream.
Bytes ReadWholeStream(IStorage* parent, std::string_view name);
Bytes ReadWholeStream(IStream& stream);

// Makes or replaces the stream. Throws `CFileException`.
void WriteWholeStream(IStorage* parent, std::string_view name, ByteSpan content);

// Copying believes a damaged file about the size of every stream, and follows storages that contain themselves, so ask
// these first.
bool IsSafeToCopy(IStream& stream);
bool IsSafeToCopy(IStorage& storage, int depth = 0);
