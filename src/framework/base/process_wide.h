#pragma once

#include <utility>

// Holds the one object of its kind in the process, made on first use. It is released explicitly, never by a static
// destructor, since the system may not be called while the library is being unloaded.
template <class T>
class ProcessWide {
 public:
  T& Get() {
    if (!object_) object_ = new T;
    return *object_;
  }
  T* GetIfMade() const { return object_; }
  void Release() { delete std::exchange(object_, nullptr); }

 private:
  T* object_ = nullptr;
};
