#pragma once

#include "model/records/record_archive.h"

// What `write(records)` writes.
template <class Write>
Bytes WrittenBy(Write write) {
  CMemFile file;
  CArchive archive(file, CArchive::Mode::Store);
  RECORDARCHIVE records(archive);
  write(records);
  archive.Close();
  return file.bytes();
}

// Hands `read` the records in `bytes`, after the first `skipped` bytes: by default the tag of their group.
template <class Read>
void ReadFrom(const Bytes& bytes, Read read, size_t skipped = 1) {
  CMemFile file(bytes);
  CArchive archive(file, CArchive::Mode::Load);
  RECORDARCHIVE records(archive);
  records.Skip(skipped);
  read(records);
}
