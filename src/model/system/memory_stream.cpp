/*
 * Appends bytes to a global memory block that grows in steps until they fit, and hands the block
 * over on request.
 */
#include "model/system/memory_stream.h"

#include <cstring>
#include <utility>

#include "framework/base/exception.h"

void CopyBytes(void* destination, const void* source, size_t count) {
  if (destination && source) std::memcpy(destination, source, count);
}

void MEMSTREAM::Write(const void* data, size_t count) {
  while (capacity_ - used_ < count) Grow();
  // Locked only after growing, because reallocation may move the block.
  const GlobalLockScope lock(block_);
  CopyBytes(lock.bytes().subspan(used_).data(), data, count);
  used_ += count;
}

UniqueGlobal MEMSTREAM::Detach() {
  capacity_ = used_ = 0;
  return std::move(block_);
}

void MEMSTREAM::Grow() {
  constexpr size_t kStep = 1024;
  const HGLOBAL larger =
      block_ ? GlobalReAlloc(block_, capacity_ + kStep, GMEM_MOVEABLE) : GlobalAlloc(GMEM_MOVEABLE, kStep);
  if (!larger) throw CUserException();
  block_.release();  // It has become the larger one.
  block_.reset(larger);
  // The system may round the size up; the surplus is used too.
  capacity_ = GlobalSize(larger);
}
