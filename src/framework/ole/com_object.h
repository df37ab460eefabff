#pragma once

#include <windows.h>

#include <unknwn.h>

#include <new>

#include "framework/base/library_call.h"

// The reference counting and the interface queries of a COM object. It is made with `new`, held through `ComPtr`, and
// deletes itself with its last reference.
template <class First, class... Others>
class ComObject : public First, public Others... {
 public:
  ComObject() = default;
  ComObject(const ComObject&) = delete;
  ComObject& operator=(const ComObject&) = delete;
  virtual ~ComObject() = default;

  STDMETHODIMP QueryInterface(REFIID id, void** object) override {
    *object = FindInterface(id);
    if (!*object) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }
  STDMETHODIMP_(ULONG) Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

 protected:
  // Knows IUnknown and the listed interfaces; a class adds those that these derive from.
  virtual void* FindInterface(REFIID id) {
    if (id == IID_IUnknown || id == __uuidof(First)) return static_cast<First*>(this);
    void* found = nullptr;
    ((id == __uuidof(Others) ? found = static_cast<Others*>(this) : found), ...);
    return found;
  }

 private:
  ULONG references_ = 0;
};

// The door for a method that COM or the system calls, whose answer tells the caller what went wrong: E_OUTOFMEMORY
// when memory ran out, `on_failure` after another exception.
template <class Body>
HRESULT GuardedComCall(Body&& body, HRESULT on_failure = E_FAIL) noexcept {
  const LibraryCall call;
  try {
    return body();
  } catch (const std::bad_alloc&) {
    ReportCurrentException();
    return E_OUTOFMEMORY;
  } catch (...) {
    ReportCurrentException();
    return on_failure;
  }
}
