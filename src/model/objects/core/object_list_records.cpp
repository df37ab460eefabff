// The section that holds a list of objects, and the making of an object from its tag.

#include "framework/base/int_exception.h"
#include "model/objects/buttons/action_button.h"
#include "model/objects/buttons/encrypt_button.h"
#include "model/objects/core/object_list.h"
#include "model/objects/field/field.h"
#include "model/objects/group.h"
#include "model/objects/ole_object.h"
#include "model/objects/picture.h"
#include "model/objects/shapes/box.h"
#include "model/objects/shapes/ellipse.h"
#include "model/objects/shapes/free_line.h"
#include "model/objects/shapes/straight_line.h"
#include "model/objects/tables/table.h"
#include "model/objects/text_object.h"

namespace {

constexpr int kMaxObjectsInList = 65535;

std::unique_ptr<FORMOBJ> Construct(ObjectType type) {
  switch (type) {
    case ObjectType::ActionButton:
      return std::make_unique<FActionButton>();
    case ObjectType::Table:
      return std::make_unique<FTABLE>();
    case ObjectType::Ellipse:
      return std::make_unique<FELLIPSE>();
    case ObjectType::StraightLine:
      return std::make_unique<FORTHLINE>();
    case ObjectType::Box:
      return std::make_unique<FBOX>();
    case ObjectType::Field:
      return std::make_unique<FFIELD>();
    case ObjectType::Text:
      return std::make_unique<FTEXTOBJ>();
    case ObjectType::FreeLine:
      return std::make_unique<FLINE>();
    case ObjectType::Ole:
      return std::make_unique<FORMOLE>();
    case ObjectType::Picture:
      return std::make_unique<FPICTURE>();
    case ObjectType::EncryptButton:
      return std::make_unique<FEncryptButton>();
    case ObjectType::Group:
      return std::make_unique<FGROUP>();
    default:
      return nullptr;
  }
}

}  // namespace

std::unique_ptr<FORMOBJ> FOBJLIST::CreateObject(ObjectType type) {
  auto object = Construct(type);
  if (!object) return nullptr;
  if (!object->CreateParts()) ThrowInsufficientMemory();
  if (type == ObjectType::Group) object->list_ = this;  // So that it knows its depth while it is being read.
  return object;
}

void FOBJLIST::Write(RECORDARCHIVE& records, RecordTag section) const {
  records.WriteGroup(section, [&] {
    for (FORMOBJ& object : *this) object.Write(records, TagOf(object.GetType()));
  });
}

void ReadObjectList(FOBJLIST& list, RECORDARCHIVE& records, const TYPEFACETABLE& typefaces) {
  records.ReadGroup([&](RecordTag tag) {
    auto object = list.CreateObject(ObjectType{tag});
    if (!object) return false;
    if (list.GetCount() == kMaxObjectsInList) ThrowUnsupportedFormat();
    object->Read(records, typefaces);
    if (object->IsUsable()) list.Append(std::move(object));
    return true;
  });
}

void ApplyAttributeIndices(FOBJLIST& list) {
  for (FORMOBJ& object : list.Tree()) object.ApplyAttributeIndices();
}
