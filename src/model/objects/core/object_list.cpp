/*
 * Keeps form objects in a doubly linked list that owns them, and searches, hit-tests and draws
 * them. Groups hold lists of their own, so walks over the tree go down through a group's members
 * and come back up through the pointer to the group. Ascending page order lets hit testing and
 * drawing stop at the first object past the wanted page. Insertion goes through Link, and removal
 * through Remove, which keep the neighbours, both ends and the count in step.
 */
#include "model/objects/core/object_list.h"

#include "framework/base/arithmetic_scope.h"
#include "model/drawing/draw_context.h"
#include "model/objects/group.h"
#include "model/rules/rule_printing.h"

namespace {

// Pages are ordered as signed numbers.
int PageOf(const FORMOBJ& object) { return static_cast<int16_t>(object.GetPage()); }

const FGROUP* AsGroup(const FORMOBJ& object) {
  return object.GetType() == ObjectType::Group ? static_cast<const FGROUP*>(&object) : nullptr;
}

// Whether anything of the object, its frame and shadow included, may show on the page. Windows 95 keeps GDI's
// coordinates in 16 bits and would draw an object far off the page wrapped back onto it. A context without a page
// leaves all to the clipping.
bool ReachesPage(const FORMOBJ& object, const DRAWCONTEXT& context) {
  if (context.page_size.cx <= 0 || context.page_size.cy <= 0) return true;
  CRect reach = object.GetRotatedExtent(context).Normalized();
  // A line's extent is that of its centre line, and its pen reaches beyond it.
  if (const std::optional<BORDER> frame = object.GetBorder()) {
    // Widening by the full drawn width errs on the side of drawing: an object that ends at -20
    // with a frame of 30 reaches 10 and isn't skipped.
    reach.InflateRect(frame->GetDrawnWidth(), frame->GetDrawnWidth());
  }
  if (const std::optional<SHADOW> shadow = object.GetShadow()) {
    const CSize offset = shadow->GetOffset();
    reach = reach | (reach + CPoint(offset.cx, offset.cy));
  }
  // Touching the page's edge is enough.
  return reach.right >= 0 && reach.bottom >= 0 && reach.left <= context.page_size.cx &&
         reach.top <= context.page_size.cy;
}

bool IsField(const FORMOBJ& object) {
  return object.GetType() == ObjectType::Field || object.GetType() == ObjectType::Cell;
}

}  // namespace

FOBJLIST::Walk& FOBJLIST::Walk::operator++() {
  if (order_ == Order::Tree) {
    object_ = list_->NextInTree(*object_);
  } else {
    object_ = order_ == Order::Forward ? object_->GetNext() : object_->GetPrev();
  }
  return *this;
}

// Goes down into a group that has members, else on to the next neighbour, climbing out of finished
// groups on the way. For a group G of A and B followed by C the order is G, A, B, C. The climb
// stops at this list, so a walk over a group's members doesn't run on into the objects around the
// group.
FORMOBJ* FOBJLIST::NextInTree(const FORMOBJ& object) const {
  if (const FGROUP* group = AsGroup(object); group && group->members().head_) return group->members().head_;

  const FORMOBJ* finished = &object;
  while (!finished->next_ && finished->list_ != this && finished->list_->group_) finished = finished->list_->group_;
  return finished->next_;
}

const FOBJLIST* FOBJLIST::GetOuterList() const { return group_ ? group_->list_ : nullptr; }

// Climbs from the object's list outwards, so the cost depends on the depth and not on the number
// of objects.
bool FOBJLIST::ContainsInTree(const FORMOBJ& object) const {
  const FOBJLIST* list = object.list_;
  while (list && list != this) list = list->GetOuterList();
  return list != nullptr;
}

int FOBJLIST::GetDepth() const {
  int depth = 0;
  for (const FOBJLIST* list = this; list && list->group_; list = list->GetOuterList()) ++depth;
  return depth;
}

// A null neighbour means that the other one becomes the head or the tail, and two nulls empty the
// list.
void FOBJLIST::Join(FORMOBJ* first, FORMOBJ* second) {
  if (first) {
    first->SetNext(second);
  } else {
    head_ = second;
  }
  if (second) {
    second->SetPrev(first);
  } else {
    tail_ = first;
  }
}

// Takes ownership out of the pointer and into the list. A null position means the end.
FORMOBJ& FOBJLIST::Link(std::unique_ptr<FORMOBJ> object, FORMOBJ* before) {
  FORMOBJ& linked = *object.release();
  linked.list_ = this;
  // The predecessor must be read here, before the second Join makes the new object the predecessor
  // of the given one.
  Join(before ? before->GetPrev() : tail_, &linked);
  Join(&linked, before);
  ++count_;
  return linked;
}

// Ownership passes to the caller, and dropping the result deletes the object, which is how Delete
// works. The object must be in this very list, not in that of a group within it.
std::unique_ptr<FORMOBJ> FOBJLIST::Remove(FORMOBJ& object) {
  Join(object.GetPrev(), object.GetNext());
  object.SetNext(nullptr);
  object.SetPrev(nullptr);
  object.list_ = nullptr;
  --count_;
  return std::unique_ptr<FORMOBJ>(&object);
}

FORMOBJ& FOBJLIST::MoveToPage(std::unique_ptr<FORMOBJ> object, uint16_t page) {
  object->SetPage(page);
  // Skips the objects on earlier pages and on the same one. With pages 1, 2, 2, 4 an object for
  // page 2 goes just before the 4 and so on top of its page. As a signed number, page 65535 is -1
  // and sorts before page 0.
  FORMOBJ* later = head_;
  while (later && PageOf(*later) <= PageOf(*object)) later = later->next_;
  return Link(std::move(object), later);
}

void FOBJLIST::MoveToPage(FORMOBJ& object, uint16_t page) {
  // An object already on the page keeps its place among the others there.
  if (object.GetPage() != page) MoveToPage(Remove(object), page);
}

void FOBJLIST::DeleteAll() {
  while (head_) Delete(*head_);
}

int FOBJLIST::DeleteObjectsOfType(ObjectType type) {
  int deleted = 0;
  for (FORMOBJ* next = head_; next;) {
    // Steps on before the object can be deleted, as its link to the next one goes with it.
    FORMOBJ& object = *std::exchange(next, next->next_);
    deleted += object.DeleteMembersOfType(type);
    if (object.GetType() == type) {
      Delete(object);
      ++deleted;
    }
  }
  return deleted;
}

int FOBJLIST::DeleteObjectsOfTypeDeep(ObjectType type) {
  int deleted = 0;
  for (FORMOBJ* next = head_; next;) {
    FORMOBJ& object = *std::exchange(next, next->next_);
    if (object.GetType() == type) {
      Delete(object);
      ++deleted;
    } else if (auto* group = dynamic_cast<FGROUP*>(&object)) {
      deleted += group->DeleteMembersOfTypeDeep(type);
      // A group left without members goes too, but isn't added to the count.
      if (group->members().GetCount() == 0) Delete(object);
    }
  }
  return deleted;
}

FORMOBJ* FOBJLIST::FindObject(ObjectType type, std::string_view name) const {
  for (FORMOBJ& object : Tree()) {
    if (object.name_ == name && object.GetType() == type) return &object;
  }
  return nullptr;
}

bool FOBJLIST::HasNoOleObject() const {
  for (const FORMOBJ& object : Tree()) {
    if (object.IsOleObject()) return false;
  }
  return true;
}

bool FOBJLIST::AnyMatchesOleItem(const FCONTAINER* item) const {
  for (const FORMOBJ& object : *this) {
    if (object.MatchesOleItem(item)) return true;
  }
  return false;
}

void FOBJLIST::NotifyCharFormat(const FontVisitor& visit) const {
  for (const FORMOBJ& object : *this) object.NotifyCharFormat(visit);
}

FORMOBJ* FOBJLIST::ObjectAtPoint(const DRAWCONTEXT& context, int page, CPoint device_point, bool fields_only) const {
  for (FORMOBJ& object : TopmostFirst()) {
    // The walk runs from the last page to the first, so a lower page ends it while a higher one is
    // passed over.
    if (PageOf(object) < page) break;
    if (PageOf(object) > page) continue;
    FORMOBJ* hit = object.ObjectAt(context, device_point);
    // A hidden object, or one that isn't a field when only fields are wanted, lets the search go
    // on to what lies beneath.
    if (hit && !hit->IsHidden() && (!fields_only || IsField(*hit))) return hit;
  }
  return nullptr;
}

bool FOBJLIST::DrawPage(DRAWCONTEXT& context, int page) {
  if (context.rule_printing) {
    if (PrintPageAsRules(*this, context, page)) return true;
    // Once a page can't be printed as rules, the flag stays off in this context, and the page is
    // drawn object by object.
    context.rule_printing = false;
  }
  for (FORMOBJ& object : *this) {
    if (PageOf(object) > page) break;
    if (PageOf(object) != page || !object.IsDrawnIn(context)) continue;
    const LibraryArithmetic arithmetic;  // The device's driver may have changed it while the object before was drawn.
    if (ReachesPage(object, context)) object.Draw(context);
  }
  return true;
}
