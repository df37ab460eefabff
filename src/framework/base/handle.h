#pragma once

#include <windows.h>

#include <cstddef>
#include <span>
#include <utility>

// Owns a system handle and gives it back through `Release`.
template <class Handle, auto Release>
class UniqueHandle {
 public:
  UniqueHandle() = default;
  explicit UniqueHandle(Handle handle) : handle_(handle) {}
  UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.release()) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    reset(other.release());
    return *this;
  }
  ~UniqueHandle() { reset(); }

  Handle get() const { return handle_; }
  operator Handle() const { return handle_; }
  Handle release() { return std::exchange(handle_, Handle{}); }
  void reset(Handle handle = Handle{}) {
    if (Handle old = std::exchange(handle_, handle)) Release(old);
  }

 private:
  Handle handle_{};
};

using UniqueGlobal = UniqueHandle<HGLOBAL, ::GlobalFree>;
using UniqueModule = UniqueHandle<HMODULE, ::FreeLibrary>;
using CMenu = UniqueHandle<HMENU, ::DestroyMenu>;

// A function that `module` exports, or null.
template <class Function>
Function* FindExport(HMODULE module, const char* name) {
  return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// Keeps a block of global memory locked and shows it as a `T`. False for a null block or one too small for a `T`.
template <class T = unsigned char>
class GlobalLockScope {
 public:
  explicit GlobalLockScope(HGLOBAL block, size_t least_size = sizeof(T))
      : block_(block), data_(block && GlobalSize(block) >= least_size ? GlobalLock(block) : nullptr) {}
  ~GlobalLockScope() {
    if (data_) GlobalUnlock(block_);
  }
  GlobalLockScope(const GlobalLockScope&) = delete;
  GlobalLockScope& operator=(const GlobalLockScope&) = delete;

  explicit operator bool() const { return data_ != nullptr; }
  T* get() const { return static_cast<T*>(data_); }
  T* operator->() const { return get(); }
  std::span<unsigned char> bytes() const {
    return {static_cast<unsigned char*>(data_), data_ ? GlobalSize(block_) : 0};
  }

 private:
  HGLOBAL block_;
  void* data_;
};

// A movable block holding a copy of the bytes; null when there is no memory for it.
inline UniqueGlobal CopyToGlobal(const void* data, size_t size) {
  UniqueGlobal block(GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, size));
  if (const GlobalLockScope lock{block}) CopyMemory(lock.get(), data, size);
  return block;
}
