/*
 * Lets several objects act as one by passing calls on to the member list and combining the
 * answers. Attributes, hits and selection come from the first member that has an answer, asked
 * from the topmost down; bounds are added up over the members, and changes go to each of them. A
 * nested group is a member like the others, so these calls recurse. Members have to stay on the
 * group's own page, because drawing asks the list for that page.
 */
#include "model/objects/group.h"

#include "framework/base/int_exception.h"
#include "model/objects/core/outline.h"

namespace {

constexpr RecordTag kMembersSection = 41;

// The first answer that is not empty, null or false, asking from the topmost member down.
template <class Question>
auto AskTopmost(const FOBJLIST& members, Question question) {
  for (FORMOBJ& member : members.TopmostFirst()) {
    // An optional counts as an answer once it holds a value, even zero: a text option of 0 ends
    // the search, while an empty optional passes the question on.
    if (auto answer = std::invoke(question, member)) return answer;
  }
  return std::invoke_result_t<Question, FORMOBJ&>{};
}

}  // namespace

std::unique_ptr<FORMOBJ> FGROUP::Clone() const {
  auto copy = std::make_unique<FGROUP>();
  for (const FORMOBJ& member : members_) {
    // A member that cannot be cloned is left out, and the others are still copied.
    if (auto clone = member.Clone()) copy->members_.MoveToPage(std::move(clone), GetPage());
  }
  return copy;
}

void FGROUP::Write(RECORDARCHIVE& records, RecordTag tag) {
  records.WriteGroup(tag, [&] {
    FORMOBJ::Write(records, kBaseSection);
    members_.Write(records, kMembersSection);
  });
}

void FGROUP::Read(RECORDARCHIVE& records, const TYPEFACETABLE& typefaces) {
  // Checked before any record is read, so that nested groups, which come through here again,
  // cannot recurse without limit.
  if (members_.GetDepth() > kMaxObjectDepth) ThrowUnsupportedFormat();
  records.ReadGroup([&](RecordTag tag) {
    switch (tag) {
      case kBaseSection:
        FORMOBJ::Read(records, typefaces);
        return true;
      case kMembersSection:
        ReadObjectList(members_, records, typefaces);
        return true;
      default:
        return false;
    }
  });
}

void FGROUP::SetPage(uint16_t page) {
  FORMOBJ::SetPage(page);
  for (FORMOBJ& member : members_) member.SetPage(page);
}

FORMOBJ* FGROUP::GetStyleSource() const {
  const FORMOBJ* topmost = members_.GetTail();
  if (!topmost) return nullptr;
  FORMOBJ* style = topmost->GetStyleSource();
  for (const FORMOBJ* member = topmost->GetPrev(); member; member = member->GetPrev()) {
    // One member of another type, or with another style source, is enough for null.
    if (member->GetType() != topmost->GetType() || member->GetStyleSource() != style) return nullptr;
  }
  return style;
}

std::optional<BORDER> FGROUP::GetBorder() const { return AskTopmost(members_, &FORMOBJ::GetBorder); }

std::optional<SHADOW> FGROUP::GetShadow() const { return AskTopmost(members_, &FORMOBJ::GetShadow); }

std::optional<CHARFORMAT> FGROUP::GetCharFormat() const { return AskTopmost(members_, &FORMOBJ::GetCharFormat); }

std::optional<uint8_t> FGROUP::GetTextOption() const { return AskTopmost(members_, &FORMOBJ::GetTextOption); }

std::optional<uint16_t> FGROUP::GetTextRotation() const {
  std::optional<uint16_t> common;
  for (const FORMOBJ& member : members_) {
    if (member.GetType() != ObjectType::Text && member.GetType() != ObjectType::Group) return std::nullopt;
    // Once mixed, it stays mixed: the angles 0, 90, 0 give 0, then `kMixedAngle`, which the last 0
    // no longer equals. A nested group that is mixed answers that value itself and so makes the
    // whole mixed.
    if (const auto angle = member.GetTextRotation()) common = !common || common == angle ? *angle : kMixedAngle;
  }
  return common.value_or(kMixedAngle);
}

bool FGROUP::SetValueFromList(const Substitutions& substitutions) {
  for (FORMOBJ& member : members_) member.SetValueFromList(substitutions);
  return true;
}

CRect FGROUP::GetBounds() const {
  CRect bounds;
  for (const FORMOBJ& member : members_) bounds = AddToOutline(bounds, member.GetRotatedBounds());
  return bounds;
}

CRect FGROUP::GetLineRect(const DRAWCONTEXT& context) const {
  CRect outline;
  for (const FORMOBJ& member : members_) outline = AddToOutline(outline, member.GetRotatedExtent(context));
  return outline;
}

void FGROUP::MoveTo(const CRect& rect) {
  // Taken once, before the loop, because each moved member changes `GetBounds`. From (100, 100) to
  // (150, 80) the displacement is (50, -20), so a member at (120, 130) goes to (170, 110).
  const CPoint displacement = rect.TopLeft() - GetBounds().TopLeft();
  for (FORMOBJ& member : members_) member.MoveTo(member.GetBounds() + displacement);
}

bool FGROUP::HitTest(const DRAWCONTEXT& context, CPoint device_point) const {
  return AskTopmost(members_, [&](const FORMOBJ& member) { return member.HitTest(context, device_point); });
}

FORMOBJ* FGROUP::ObjectAt(const DRAWCONTEXT& context, CPoint device_point) {
  return AskTopmost(members_, [&](FORMOBJ& member) { return member.ObjectAt(context, device_point); });
}

bool FGROUP::Draw(DRAWCONTEXT& context) { return members_.DrawPage(context, GetPage()); }

const FORMOBJ* FGROUP::GetSelected() const {
  return FORMOBJ::GetSelected() ? this : AskTopmost(members_, &FORMOBJ::GetSelected);
}

void FGROUP::SetTrackerShown(bool shown) {
  for (FORMOBJ& member : members_.TopmostFirst()) member.SetTrackerShown(shown);
  FORMOBJ::SetTrackerShown(shown);
}

bool FGROUP::SetCursor(ObjectView& view, UINT) const {
  if (!GetSelected() || !IsUnderMouse(view)) return false;
  SetHandleCursor(TrackerHit::Middle);
  return true;
}

int FGROUP::IsPictureObject() const {
  int pictures = 0;
  // A count, not a flag: two pictures beside a nested group with one give 3.
  for (const FORMOBJ& member : members_) pictures += member.IsPictureObject();
  return pictures;
}

std::optional<uint8_t> FGROUP::GetImageType() const {
  const FORMOBJ* topmost = members_.GetTail();
  // Only the topmost member is asked; if it has no image type, those below it are not tried.
  return topmost ? topmost->GetImageType() : std::nullopt;
}
