#pragma once

#include <memory>

// Base of every class that is asked for its kind, passed as an update hint, or watched.
class CObject {
 public:
  CObject() = default;
  CObject(const CObject&) {}  // Watchers stay with the object that they watch.
  CObject& operator=(const CObject&) { return *this; }
  virtual ~CObject() { ReleaseWatchers(); }

 protected:
  // Ends the life of an object that owns itself. Watchers lose it at once, but it is deleted only when the outermost
  // call into the library returns, so that the handlers still on the stack run out on valid memory.
  void DeleteLater();

 private:
  template <class T>
  friend class Watched;

  void ReleaseWatchers();
  const std::shared_ptr<bool>& AliveFlag() const;

  mutable std::shared_ptr<bool> alive_;
  bool retired_ = false;
};

// A borrowed pointer that becomes null when its object goes. Test it after any call that can close an editor, a view
// or a document.
template <class T>
class Watched {
 public:
  Watched() = default;
  Watched(T* object) : object_(object), alive_(object ? object->CObject::AliveFlag() : nullptr) {}

  T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
  operator T*() const { return get(); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }

 private:
  T* object_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

// A class as a value, for those who create objects of a class that somebody else chose.
struct CRuntimeClass {
  CObject* (*create)();

  // A new object of the class, or null when the class is not a `Base`.
  template <class Base>
  std::unique_ptr<Base> CreateObject() const {
    std::unique_ptr<CObject> object(create());
    if (!dynamic_cast<Base*>(object.get())) return nullptr;
    return std::unique_ptr<Base>(dynamic_cast<Base*>(object.release()));
  }
};

template <class T>
const CRuntimeClass* RuntimeClass() {
  static constexpr CRuntimeClass kClass{[]() -> CObject* { return new T; }};
  return &kClass;
}
