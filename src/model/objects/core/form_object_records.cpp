// The base section of an object's record, and the attribute indices of a compact file.

#include "framework/base/int_exception.h"
#include "framework/base/scope.h"
#include "model/document/form_model.h"
#include "model/objects/core/form_object.h"

namespace {

// These values are stored in the records, so changing one would make Read pass over or misread
// what was written before.
constexpr RecordTag kPlaceRecord = 0x81;
constexpr RecordTag kNameRecord = 0x82;
constexpr RecordTag kStyleSourceRecord = 0x83;
constexpr RecordTag kAngleRecord = 0x84;

CRect ReadRect(RECORDARCHIVE& records) {
  CRect rect;
  // The order left, top, right, bottom must match the one in Write.
  for (LONG* edge : {&rect.left, &rect.top, &rect.right, &rect.bottom}) *edge = records.Read<int32_t>();
  return rect;
}

}  // namespace

void WriteNameRecord(RECORDARCHIVE& records, RecordTag tag, std::string_view name) {
  records.WriteRecord(tag, [&] {
    // The stored count is one more than the name's length, so "Box" is stored with 4.
    // ReadNameRecord hands that count to ReadText as it stands.
    records.Write<uint16_t>(name.size() + 1);
    records.WriteText(name);
  });
}

std::string ReadNameRecord(RECORDARCHIVE& records) {
  // The record's length is consumed to reach the contents; the text is measured by its own count.
  records.ReadLength();
  return records.ReadText(records.Read<uint16_t>());
}

void FORMOBJ::Write(RECORDARCHIVE& records, RecordTag tag) {
  records.WriteGroup(tag, [&] {
    records.WriteRecord(kPlaceRecord, [&] {
      records.Write<uint16_t>(page_);
      for (const int32_t edge : {rect_.left, rect_.top, rect_.right, rect_.bottom}) records.Write<int32_t>(edge);
    });
    WriteNameRecord(records, kNameRecord, name_);
    // The link is stored as the source's name and looked up again by type and name on reading. The
    // adoption comes first, ahead of the frame, fill and shadow that FilledObject writes after
    // this section.
    if (style_source_) {
      AdoptStyleAttributes();
      WriteNameRecord(records, kStyleSourceRecord, style_source_->name_);
    }
    records.WriteValueRecord<uint16_t>(kAngleRecord, angle_);
  });
}

void FORMOBJ::Read(RECORDARCHIVE& records, const TYPEFACETABLE&) {
  records.ReadGroup([&](RecordTag tag) {
    switch (tag) {
      case kPlaceRecord:
        records.ReadLength();
        page_ = records.Read<uint16_t>();
        state_ = SelectionState::Unselected;
        // Works with the angle record in either order, because SetRect and SetAngle both rebuild
        // the rotation from the current rectangle and angle.
        SetRect(ReadRect(records));
        return true;
      case kNameRecord:
        name_ = ReadNameRecord(records);
        return true;
      case kStyleSourceRecord:
        ReadStyleSource(records);
        return true;
      case kAngleRecord:
        records.ReadLength();
        SetAngle(records.Read<uint16_t>());
        return true;
      default:
        return false;
    }
  });
}

void FORMOBJ::ReadStyleSource(RECORDARCHIVE& records) {
  const std::string name = ReadNameRecord(records);
  // Without an owner there is nowhere to look the name up, and the object falls back on its own
  // attributes.
  style_source_ = records.owner() ? records.owner()->FindStyleObject(GetType(), name) : nullptr;

  int depth = 0;
  // Getters such as FramedObject::GetBorder follow this chain from source to source, so a file in
  // which A follows B and B follows A would send them round without end. The count turns such a
  // loop, or a chain of more than kMaxObjectDepth links, into a format error.
  for (const FORMOBJ* source = style_source_; source; source = source->style_source_) {
    if (++depth > kMaxObjectDepth) ThrowUnsupportedFormat();
  }
}

bool FORMOBJ::ReadCommonSection(RECORDARCHIVE& records, RecordTag tag, const TYPEFACETABLE& typefaces) {
  switch (tag) {
    case kBaseSection:
      // The qualified call avoids virtual dispatch, which would enter the derived class's Read and
      // take the base section for a whole record.
      FORMOBJ::Read(records, typefaces);
      return true;
    case kAttributeIndexSection:
      attribute_indices_.emplace().Read(records);
      return true;
    default:
      return false;
  }
}

void FORMOBJ::ApplyAttributeIndices() {
  // The indices are taken out before use, so a second call does nothing.
  if (attribute_indices_) ApplyIndices(*std::exchange(attribute_indices_, std::nullopt));
}

void FORMOBJ::ApplyIndices(const ATTRINDEX& indices) {
  // As in the full form these are the object's own attributes, and it still follows its style source.
  const ScopedValue unlinked(style_source_, nullptr);
  // The setters of framed and filled objects detach the style source. It is already null here and
  // returns at the end of the scope, so the link survives them. An index that yields nothing
  // leaves its attribute alone.
  if (const SHADOW* shadow = GetShadowByIndex(indices.shadow)) SetShadow(*shadow);
  if (const BASICSHADE* fill = GetShadeByIndex(indices.shade)) SetShade(*fill);
  if (const BORDER* frame = GetBorderByIndex(indices.border)) SetBorder(*frame);
  if (const CHARFORMAT* format = GetCharFormatByIndex(indices.char_format)) ApplyCharFormat(*format);
}
