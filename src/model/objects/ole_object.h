#pragma once

#include <cstdint>

#include "framework/ole/ole_client_item.h"
#include "model/objects/core/framed_object.h"

class FDOCUMENT;
class FORMOLE;

// The OLE item of a `FORMOLE`. The document owns it; a form file pairs the two by their number.
class FCONTAINER : public COleClientItem {
 public:
  static constexpr uint16_t kNoNumber = 0xFFFF;

  explicit FCONTAINER(FDOCUMENT& document);

  FDOCUMENT& GetFormDocument() const { return form_document_; }

  uint16_t GetNumber() const { return number_; }
  void SetNumber(uint16_t number) { number_ = number; }
  FORMOLE* GetOwner() const;
  void SetOwner(FORMOLE* owner);

  void Serialize(CArchive& archive) override;
  void OnChange(Notification notification, DWORD parameter) override;
  CRect OnGetItemPosition() override;
  bool OnScrollBy(CSize distance) override;
  void OnDeactivateUI(bool undoable) override;
  bool CanActivate() override;
  bool OnChangeItemPosition(const CRect& position) override;

 private:
  FDOCUMENT& form_document_;  // Which owns the item.
  uint16_t number_ = kNoNumber;
  Watched<FORMOLE> owner_;
};

// A framed area of a page that shows a document of another application.
class FORMOLE : public FramedObject {
 public:
  ObjectType GetType() const override { return ObjectType::Ole; }
  bool CreateParts() override;
  bool Init(const BORDER& frame, const SHADOW& shadow);
  std::unique_ptr<FORMOBJ> Clone() const override;

  void Write(RECORDARCHIVE& records, RecordTag tag) override;
  void Read(RECORDARCHIVE& records, const TYPEFACETABLE& typefaces) override;

  std::optional<SHADOW> GetShadow() const override;
  void SetShadow(const SHADOW& shadow) override;

  // The number of the object's item.
  uint16_t GetItemType() const { return item_number_; }
  void SetItemType(uint16_t number) { item_number_ = number; }
  FCONTAINER* GetItem() const { return item_; }
  void SetItem(FCONTAINER* item);
  // The proportions that the items of word processors keep.
  void SetNaturalSize(CSize size) { natural_size_ = size; }

  // Where the item goes, in logical twips. With `stretch`, an item as wide as the object takes all of its height.
  CRect GetItemRect(const DRAWCONTEXT& context, bool stretch) const;
  CRect GetItemPositionOnView(ObjectView& view) const;
  // The form decides where an item sits, never its server.
  bool CanChangeItemPosition(const CRect&) const { return false; }

  bool Draw(DRAWCONTEXT& context) override;
  bool HasSimpleStyle() const override { return false; }
  bool FillsRect() const override { return false; }
  bool IsOleObject() const override { return true; }
  bool MatchesOleItem(const FCONTAINER* item) const override { return item == GetItem(); }

 private:
  void RefreshFromItem();
  void DrawOpenHatch(DRAWCONTEXT& context) const;

  SHADOW shadow_;
  Watched<FCONTAINER> item_;
  uint16_t item_number_ = 0;
  bool fixed_aspect_ = false;
  CSize natural_size_;
};
