/*
 * Gives form objects a frame, and in the derived class a fill and a shadow, that they either own
 * or borrow from a style source. While a style source is set, the getters ask it, and it may ask
 * its own source in turn; the object's own fields apply otherwise. Each setter detaches the source
 * before it stores a value. Records are read through a chain: a class handles the tags of its own
 * parts and passes the rest to its base.
 */
#include "model/objects/core/framed_object.h"

#include "model/drawing/draw_context.h"

bool FramedObject::CreateParts() {
  frame_ = BORDER();
  frame_.SetRoundedFlag(HasRoundCorners());
  return true;
}

std::optional<BORDER> FramedObject::GetBorder() const {
  const FORMOBJ* style = GetStyleSource();
  return style ? style->GetBorder() : frame_;
}

// The source is detached first, since GetBorder would otherwise go on returning its frame. The
// rounded flag of the given frame is replaced by what the class allows.
void FramedObject::SetBorder(const BORDER& frame) {
  DetachStyleSource();
  frame_ = frame;
  frame_.SetRoundedFlag(HasRoundCorners());
}

CSize FramedObject::GetStrokePixels(const DRAWCONTEXT& context) const {
  const int width = GetFrame().GetDrawnWidth();
  // The width is converted as a square because the mapping may scale x and y differently. The
  // minimum of 1 keeps a thin stroke from vanishing at a small scale.
  const CSize pixels = context.GetDC().LPtoDP(CRect(0, 0, width, width)).Size();
  return {std::max<int>(pixels.cx, 1), std::max<int>(pixels.cy, 1)};
}

bool FramedObject::ReadSharedSection(RECORDARCHIVE& records, RecordTag tag, const TYPEFACETABLE& typefaces) {
  if (tag != kBorderSection) return ReadCommonSection(records, tag, typefaces);
  frame_.Read(records);
  return true;
}

bool FramedObject::InitAsCopyOf(const FramedObject& source) {
  // The copy receives the frame in effect, which may come from the source's style.
  if (!InitWithBorder(source.GetFrame())) return false;
  CopyStyleAndRect(source);
  return true;
}

bool FilledObject::CreateParts() {
  fill_ = BASICSHADE();
  shadow_ = SHADOW();
  return FramedObject::CreateParts();
}

bool FilledObject::Init(const BASICSHADE& fill, const BORDER& frame, const SHADOW& shadow) {
  // The frame step comes first because it makes the parts, and CreateParts resets the fill and
  // shadow to their defaults.
  if (!InitWithBorder(frame)) return false;
  fill_ = fill;
  shadow_ = shadow;
  return true;
}

bool FilledObject::InitAsCopyOf(const FilledObject& source) {
  if (!Init(source.GetFill(), source.GetFrame(), source.GetCastShadow())) return false;
  CopyStyleAndRect(source);
  return true;
}

void FilledObject::Write(RECORDARCHIVE& records, RecordTag tag) {
  // The group holds the sections one after another, and Read recognises them by tag, so their
  // order in a file is free for these fields.
  records.WriteGroup(tag, [&] { WriteSharedSections(records); });
}

void FilledObject::Read(RECORDARCHIVE& records, const TYPEFACETABLE& typefaces) {
  records.ReadGroup([&](RecordTag tag) { return ReadSharedSection(records, tag, typefaces); });
}

void FilledObject::WriteSharedSections(RECORDARCHIVE& records) {
  FORMOBJ::Write(records, kBaseSection);
  frame_.Write(records, kBorderSection);
  fill_.Write(records, kShadeSection);
  shadow_.Write(records, kShadowSection);
}

bool FilledObject::ReadSharedSection(RECORDARCHIVE& records, RecordTag tag, const TYPEFACETABLE& typefaces) {
  // Fill and shadow are handled here, the frame one class down, and the base section and attribute
  // indices in FORMOBJ. A tag that none of them knows comes back as false.
  switch (tag) {
    case kShadeSection:
      fill_.Read(records);
      return true;
    case kShadowSection:
      shadow_.Read(records);
      return true;
    default:
      return FramedObject::ReadSharedSection(records, tag, typefaces);
  }
}

std::optional<BASICSHADE> FilledObject::GetShade() const {
  const FORMOBJ* style = GetStyleSource();
  return style ? style->GetShade() : fill_;
}

std::optional<SHADOW> FilledObject::GetShadow() const {
  const FORMOBJ* style = GetStyleSource();
  return style ? style->GetShadow() : shadow_;
}

void FilledObject::SetShade(const BASICSHADE& fill) {
  DetachStyleSource();
  fill_ = fill;
}

void FilledObject::SetShadow(const SHADOW& shadow) {
  DetachStyleSource();
  shadow_ = shadow;
}

void FilledObject::DrawBox(DRAWCONTEXT& context) const {
  const auto frame = GetBorder();
  const auto fill = GetShade();
  const int rounding = frame ? frame->GetRounding() : 0;
  // A rounding above 0 implies that there is a frame, so the pointer is valid in this branch. An
  // absent fill is passed as null.
  if (context.output_kind == OutputKind::Presentation && rounding > 0) {
    frame->DrawSimpleRoundRect(context, GetBounds(), fill ? &*fill : nullptr);
    return;
  }

  const CRect outline = GetLineRect(context);
  // The shadow is painted first so that the box covers the part beneath it.
  if (const auto shadow = GetShadow()) shadow->DrawRect(context, outline, rounding);
  if (!fill) return;
  if (frame) {
    frame->DrawRect(context, &*fill, GetBounds(), outline);
  } else {
    fill->FillRect(context, outline);
  }
}
