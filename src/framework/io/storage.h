#pragma once

#include <windows.h>

#include <objbase.h>

#include <string>
#include <string_view>
#include <utility>

#include "framework/io/file.h"

// Holds one reference to a COM object.
template <class Interface>
class ComPtr {
 public:
  ComPtr() = default;
  ComPtr(std::nullptr_t) {}
  explicit ComPtr(Interface* borrowed) : pointer_(borrowed) {  // Takes a reference of its own.
    if (pointer_) pointer_->AddRef();
  }
  ComPtr(const ComPtr& other) : ComPtr(other.pointer_) {}
  ComPtr(ComPtr&& other) noexcept : pointer_(other.release()) {}
  ComPtr& operator=(ComPtr other) noexcept {
    std::swap(pointer_, other.pointer_);
    return *this;
  }
  ~ComPtr() { reset(); }

  Interface* get() const { return pointer_; }
  operator Interface*() const { return pointer_; }
  Interface* operator->() const { return pointer_; }
  Interface& operator*() const { return *pointer_; }
  Interface* release() { return std::exchange(pointer_, nullptr); }
  void reset() {
    if (Interface* old = release()) old->Release();
  }

  // For a call that hands out a reference.
  Interface** put() {
    reset();
    return &pointer_;
  }
  void** put_void() { return reinterpret_cast<void**>(put()); }

  // Another interface of the same object, or null.
  template <class Other>
  ComPtr<Other> Query() const {
    ComPtr<Other> other;
    if (pointer_) pointer_->QueryInterface(__uuidof(Other), other.put_void());
    return other;
  }

 private:
  Interface* pointer_ = nullptr;
};

inline constexpr DWORD kStorageRead = STGM_READ | STGM_SHARE_EXCLUSIVE;
inline constexpr DWORD kStorageReadWrite = STGM_READWRITE | STGM_SHARE_EXCLUSIVE;
inline constexpr DWORD kStorageCreate = STGM_CREATE | kStorageReadWrite;

// Elements of a compound file. Each answers null on failure, and also for a null parent.
ComPtr<IStream> OpenStream(IStorage* parent, std::string_view name, DWORD mode = kStorageRead);
ComPtr<IStream> CreateStream(IStorage* parent, std::string_view name, DWORD mode = kStorageCreate);
ComPtr<IStorage> OpenStorage(IStorage* parent, std::string_view name, DWORD mode = kStorageRead);
ComPtr<IStorage> CreateStorage(IStorage* parent, std::string_view name, DWORD mode = kStorageCreate);

// A compound file in the temporary folder that goes when it is released. Null on failure.
ComPtr<IStorage> CreateTemporaryStorage();

// Copies a stream or a storage, replacing one of that name. A missing element answers STG_E_FILENOTFOUND.
HRESULT CopyElement(IStorage* from, IStorage* to, std::string_view name);

// A stream of a compound file as a file for an archive.
class COleStreamFile : public CFileBase {
 public:
  explicit COleStreamFile(ComPtr<IStream> stream) : stream_(std::move(stream)) {}

  size_t Read(void* buffer, size_t size) override;
  void Write(const void* data, size_t size) override;
  void Seek(uint64_t position) override;
  uint64_t GetPosition() const override;
  uint64_t GetLength() const override;

 private:
  ComPtr<IStream> stream_;
};
