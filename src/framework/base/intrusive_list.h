#pragma once

#include <memory>

#include "framework/base/export.h"

// Base of whatever can be linked into a `QLLIST`. An element is in at most one list; its links keep their values when
// it is removed, and a copy copies them.
class VELLUM_EXPORT QLELEMENT {
 public:
  QLELEMENT();
  QLELEMENT(const QLELEMENT& other);
  QLELEMENT& operator=(const QLELEMENT& other);
  virtual ~QLELEMENT();

  QLELEMENT* next = nullptr;
  QLELEMENT* prev = nullptr;
};

// An intrusive doubly linked list that owns its elements. The linking operations ignore a null element.
class VELLUM_EXPORT QLLIST {
 public:
  QLLIST();
  QLLIST(const QLLIST&) = delete;
  QLLIST& operator=(const QLLIST& other);  // Shallow: both lists then hold the same elements.
  ~QLLIST();

  void Append(QLELEMENT* element);
  void Prepend(QLELEMENT* element);
  void Insert(QLELEMENT* element, QLELEMENT* before);  // A null `before` appends.
  void Remove(QLELEMENT* element);                     // The caller owns the element afterwards.
  int Search(QLELEMENT* element);
  QLELEMENT* First() const;
  QLELEMENT* Last();
  short Count();

 protected:
  int count_ = 0;
  QLELEMENT* head_ = nullptr;
  QLELEMENT* tail_ = nullptr;
};

void DeleteListElements(QLLIST& list);

// A `QLLIST` of one class of elements, with ownership in its signatures and a walk for `for`.
template <class T>
class ListOf : public QLLIST {
 public:
  class Iterator {
   public:
    explicit Iterator(QLELEMENT* element) : element_(element) {}
    T& operator*() const { return static_cast<T&>(*element_); }
    Iterator& operator++() {
      element_ = element_->next;
      return *this;
    }
    bool operator==(const Iterator&) const = default;

   private:
    QLELEMENT* element_;
  };

  ListOf() = default;
  ListOf& operator=(const ListOf&) = delete;

  Iterator begin() const { return Iterator(head_); }
  Iterator end() const { return Iterator(nullptr); }
  int size() const { return count_; }
  bool empty() const { return head_ == nullptr; }
  T* front() const { return static_cast<T*>(head_); }
  T* back() const { return static_cast<T*>(tail_); }

  // Links the element in front of `before`, or at the tail.
  T& Add(std::unique_ptr<T> element, T* before = nullptr) {
    Insert(element.get(), before);
    return *element.release();
  }
  std::unique_ptr<T> Take(T& element) {
    Remove(&element);
    return std::unique_ptr<T>(&element);
  }
  void RemoveAll() { DeleteListElements(*this); }
};
