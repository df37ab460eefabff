#pragma once

#include <cstddef>

#include "framework/base/handle.h"

// Copies nothing when either address is null.
void CopyBytes(void* destination, const void* source, size_t count);

// Collects bytes in a movable block of global memory, the form in which the clipboard and OLE take them.
class MEMSTREAM {
 public:
  // Throws `CUserException` when there is no memory for the bytes; those written before are kept.
  void Write(const void* data, size_t count);
  size_t GetLength() const { return used_; }

  // The block, which may be longer than what was written. The stream is empty afterwards.
  UniqueGlobal Detach();

 private:
  void Grow();

  UniqueGlobal block_;
  size_t capacity_ = 0;
  size_t used_ = 0;
};
