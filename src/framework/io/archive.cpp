/*
 * Keeps one 4096-byte buffer between callers and a file, used for reading or for writing according
 * to the mode. When loading, next_ to end_ is the part still to hand out and unread_ counts what
 * lies beyond it, so Require can refuse a size before memory is made for it. When storing, next_
 * is the fill level.
 */
#include "framework/io/archive.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "framework/base/exception.h"

CArchive::CArchive(CFileBase& file, Mode mode) : file_(file), mode_(mode) {
  if (IsStoring()) return;
  const uint64_t length = file.GetLength();
  // A position beyond the end leaves nothing to read, rather than a difference that wraps round.
  unread_ = length - std::min(length, file.GetPosition());
}

CArchive::~CArchive() {
  try {
    Flush();
  } catch (const std::exception&) {
  }
}

void CArchive::ReadExactly(void* buffer, size_t size) {
  if (ReadSome(buffer, size) != size) throw CArchiveException();
}

size_t CArchive::ReadSome(void* buffer, size_t size) {
  size_t done = 0;
  while (done < size) {
    if (next_ == end_) {
      end_ = file_.Read(buffer_.data(), std::min<uint64_t>(buffer_.size(), unread_));
      next_ = 0;
      unread_ -= end_;
      if (end_ == 0) break;
    }
    const size_t count = std::min(size - done, end_ - next_);
    std::memcpy(static_cast<uint8_t*>(buffer) + done, &buffer_[next_], count);
    next_ += count;
    done += count;
  }
  return done;
}

Bytes CArchive::ReadBytes(size_t size) {
  Require(size);
  Bytes bytes(size);
  ReadExactly(bytes.data(), size);
  return bytes;
}

std::string CArchive::ReadChars(size_t size) {
  Require(size);
  std::string chars(size, '\0');
  ReadExactly(chars.data(), size);
  return chars;
}

std::string CArchive::ReadText(size_t size) { return ReadChars(size).c_str(); }

void CArchive::Skip(size_t size) {
  Require(size);
  const size_t buffered = std::min(size, end_ - next_);
  next_ += buffered;
  // With 100 bytes buffered, skipping 150 empties the buffer and moves the file on by 50; the next
  // read then refills.
  if (const size_t beyond = size - buffered) {
    file_.Seek(file_.GetPosition() + beyond);
    unread_ -= beyond;
  }
}

uint64_t CArchive::Remaining() const { return unread_ + (end_ - next_); }

void CArchive::Require(size_t size) const {
  if (size > Remaining()) throw CArchiveException();
}

void CArchive::WriteBytes(const void* data, size_t size) {
  if (size > buffer_.size() - next_) Flush();
  if (size > buffer_.size()) {
    file_.Write(data, size);
  } else if (size > 0) {
    std::memcpy(&buffer_[next_], data, size);
    next_ += size;
  }
}

void CArchive::Flush() {
  if (IsStoring()) {
    // next_ is zero before the write starts, so the destructor doesn't repeat a write that threw.
    if (next_ > 0) file_.Write(buffer_.data(), std::exchange(next_, 0));
  } else if (const size_t ahead = end_ - next_) {
    file_.Seek(file_.GetPosition() - ahead);
    unread_ += ahead;
    next_ = end_ = 0;
  }
}
