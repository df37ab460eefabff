#pragma once

#include "model/objects/core/form_object.h"
#include "model/objects/core/object_list.h"

// Binds objects into one. It has no attributes and no extent but its members': the topmost member that has an
// attribute answers for all.
class FGROUP : public FORMOBJ {
 public:
  // What `GetTextRotation` answers when the members differ or there are none.
  static constexpr uint16_t kMixedAngle = 0xFFFF;

  ObjectType GetType() const override { return ObjectType::Group; }
  std::unique_ptr<FORMOBJ> Clone() const override;
  void Write(RECORDARCHIVE& records, RecordTag tag) override;
  void Read(RECORDARCHIVE& records, const TYPEFACETABLE& typefaces) override;

  FOBJLIST& members() { return members_; }
  const FOBJLIST& members() const { return members_; }
  bool Contains(const FORMOBJ& object) const { return members_.ContainsInTree(object); }
  int DeleteMembersOfType(ObjectType type) override { return members_.DeleteObjectsOfType(type); }
  int DeleteMembersOfTypeDeep(ObjectType type) { return members_.DeleteObjectsOfTypeDeep(type); }

  void SetPage(uint16_t page) override;
  bool IsDefaultStyleName(std::string_view) const override { return false; }

  FORMOBJ* GetStyleSource() const override;
  std::optional<BORDER> GetBorder() const override;
  std::optional<SHADOW> GetShadow() const override;
  std::optional<CHARFORMAT> GetCharFormat() const override;
  std::optional<uint8_t> GetTextOption() const override;
  std::optional<uint16_t> GetTextRotation() const override;
  void NotifyCharFormat(const FontVisitor& visit) const override { members_.NotifyCharFormat(visit); }
  bool SetValueFromList(const Substitutions& substitutions) override;

  CRect GetBounds() const override;
  CRect GetLineRect(const DRAWCONTEXT& context) const override;
  // Moves the members by the displacement of the top left corner; they keep their sizes.
  void MoveTo(const CRect& rect) override;
  bool HitTest(const DRAWCONTEXT& context, CPoint device_point) const override;
  FORMOBJ* ObjectAt(const DRAWCONTEXT& context, CPoint device_point) override;

  bool Draw(DRAWCONTEXT& context) override;
  bool IsDrawnIn(const DRAWCONTEXT&) const override { return true; }
  bool HasSimpleStyle() const override { return members_.HasNoOleObject(); }

  const FORMOBJ* GetSelected() const override;
  void SetTrackerShown(bool shown) override;
  CSize GetMinTrackSize() const override { return GetSystemMinTrackSize(); }
  bool SetCursor(ObjectView& view, UINT hit_test) const override;

  int IsPictureObject() const override;
  std::optional<uint8_t> GetImageType() const override;
  bool MatchesOleItem(const FCONTAINER* item) const override { return members_.AnyMatchesOleItem(item); }

 private:
  FOBJLIST members_{*this};
};
