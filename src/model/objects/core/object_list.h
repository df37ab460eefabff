#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string_view>

#include "model/objects/core/form_object.h"

class FGROUP;

// Owns form objects, kept in ascending page order; on one page, later objects lie on top.
class FOBJLIST {
 public:
  // The objects in some order, for a range-based loop. The current one must stay in its list.
  class Walk {
   public:
    enum class Order { Forward, Backward, Tree };

    Walk(const FOBJLIST& list, FORMOBJ* first, Order order) : list_(&list), object_(first), order_(order) {}

    Walk begin() const { return *this; }
    std::default_sentinel_t end() const { return {}; }
    FORMOBJ& operator*() const { return *object_; }
    Walk& operator++();
    bool operator==(std::default_sentinel_t) const { return !object_; }

   private:
    const FOBJLIST* list_;
    FORMOBJ* object_;
    Order order_;
  };

  FOBJLIST() = default;
  explicit FOBJLIST(FGROUP& group) : group_(&group) {}  // The members of that group.
  ~FOBJLIST() { DeleteAll(); }
  FOBJLIST(const FOBJLIST&) = delete;
  FOBJLIST& operator=(const FOBJLIST&) = delete;

  FORMOBJ* GetHead() const { return head_; }
  FORMOBJ* GetTail() const { return tail_; }
  int GetCount() const { return count_; }  // A group counts as one.

  Walk begin() const { return {*this, head_, Walk::Order::Forward}; }
  std::default_sentinel_t end() const { return {}; }
  Walk TopmostFirst() const { return {*this, tail_, Walk::Order::Backward}; }
  // Every object at any depth, a group before its members.
  Walk Tree() const { return {*this, head_, Walk::Order::Tree}; }
  FORMOBJ* NextInTree(const FORMOBJ& object) const;
  bool ContainsInTree(const FORMOBJ& object) const;

  // These three leave the page order to the caller.
  FORMOBJ& Append(std::unique_ptr<FORMOBJ> object) { return Link(std::move(object), nullptr); }
  FORMOBJ& Prepend(std::unique_ptr<FORMOBJ> object) { return Link(std::move(object), head_); }
  FORMOBJ& InsertBefore(FORMOBJ& element, std::unique_ptr<FORMOBJ> object) { return Link(std::move(object), &element); }

  // Puts a new object, or one of this list, on top of a page.
  FORMOBJ& MoveToPage(std::unique_ptr<FORMOBJ> object, uint16_t page);
  void MoveToPage(FORMOBJ& object, uint16_t page);

  std::unique_ptr<FORMOBJ> Remove(FORMOBJ& object);
  void Delete(FORMOBJ& object) { Remove(object); }
  void DeleteAll();
  // Both reach into groups and answer how many objects of the type went. The second also deletes groups left empty.
  int DeleteObjectsOfType(ObjectType type);
  int DeleteObjectsOfTypeDeep(ObjectType type);

  // The first object at any depth with this type and exactly this name.
  FORMOBJ* FindObject(ObjectType type, std::string_view name) const;
  bool HasNoOleObject() const;
  bool AnyMatchesOleItem(const FCONTAINER* item) const;
  void NotifyCharFormat(const FontVisitor& visit) const;

  // The topmost visible object of the page that takes a click at the point.
  FORMOBJ* ObjectAtPoint(const DRAWCONTEXT& context, int page, CPoint device_point, bool fields_only) const;
  bool DrawPage(DRAWCONTEXT& context, int page);

  // A new object, with its parts, that is meant for this list. Null for a type that only a table makes.
  std::unique_ptr<FORMOBJ> CreateObject(ObjectType type);
  // How many groups this list lies within.
  int GetDepth() const;

  void Write(RECORDARCHIVE& records, RecordTag section) const;

 private:
  FORMOBJ& Link(std::unique_ptr<FORMOBJ> object, FORMOBJ* before);
  void Join(FORMOBJ* first, FORMOBJ* second);  // Makes them neighbours; null is an end of the list.
  const FOBJLIST* GetOuterList() const;

  FGROUP* group_ = nullptr;
  FORMOBJ* head_ = nullptr;
  FORMOBJ* tail_ = nullptr;
  int count_ = 0;
};

// Appends the objects of a section whose tag has been consumed.
void ReadObjectList(FOBJLIST& list, RECORDARCHIVE& records, const TYPEFACETABLE& typefaces);

// Resolves the attribute indices of every object at any depth.
void ApplyAttributeIndices(FOBJLIST& list);
