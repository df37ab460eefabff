/*
 * Draws, copies and stores a rectangle filled by an image, which it finds by image id. Reading
 * brings only the picture's own records; `AttachImage` must then look the id up in an image list.
 * A substitution by name swaps the image for a file, which drawing takes directly and writing
 * first turns into an attached image.
 */
#include "model/objects/picture.h"

#include "framework/base/text.h"
#include "model/drawing/draw_context.h"
#include "model/objects/core/substitutions.h"

namespace {

constexpr RecordTag kImageGroup = 'v';

}  // namespace

bool FPICTURE::Init(const BASICSHADE& fill, const BORDER& frame, uint32_t image_id) {
  return InitWithShadow(fill, frame, SHADOW(), image_id);
}

bool FPICTURE::InitWithShadow(const BASICSHADE& fill, const BORDER& frame, const SHADOW& shadow, uint32_t image_id) {
  image_.SetId(image_id);
  return FilledObject::Init(fill, frame, shadow);
}

std::unique_ptr<FORMOBJ> FPICTURE::Clone() const {
  auto copy = std::make_unique<FPICTURE>();
  if (!copy->InitWithShadow(GetFill(), GetFrame(), GetCastShadow(), image_.GetId())) return nullptr;
  copy->CopyStyleAndRect(*this);
  // The copy is attached to the same `IMAGE` as the original. If there is none, it still has the
  // image id to be attached by later.
  copy->image_.SetImageList(image_.GetImageList());
  if (IMAGE* image = image_.GetImage()) copy->image_.Attach(*image);
  return copy;
}

void FPICTURE::Write(RECORDARCHIVE& records, RecordTag tag) {
  // The file has to become the attached image before the image group is written. If it cannot,
  // nothing of the picture is written, not even an empty group.
  if (substituted_file_ && !image_.AttachFromFile(*substituted_file_)) return;
  records.WriteGroup(tag, [&] {
    FORMOBJ::Write(records, kBaseSection);
    fill_.Write(records, kShadeSection);
    frame_.Write(records, kBorderSection);
    shadow_.Write(records, kShadowSection);
    image_.Write(records, kImageGroup);
  });
}

void FPICTURE::Read(RECORDARCHIVE& records, const TYPEFACETABLE& typefaces) {
  records.ReadGroup([&](RecordTag tag) {
    if (tag != kImageGroup) return ReadSharedSection(records, tag, typefaces);
    image_.Read(records);
    return true;
  });
}

bool FPICTURE::AttachImage(IMAGELIST& list) {
  IMAGE* image = list.FindImage(image_.GetId());
  // Leaves the list and image attached so far as they are.
  if (!image) return false;
  image_.SetImageList(&list);
  image_.Attach(*image);
  return true;
}

std::optional<uint8_t> FPICTURE::GetImageType() const {
  const std::optional<ImageKind> kind = image_.GetImageKind();
  return kind ? std::optional(static_cast<uint8_t>(*kind)) : std::nullopt;
}

bool FPICTURE::SetValueFromList(const Substitutions& substitutions) {
  for (const auto& [name, file] : substitutions.pictures) {
    if (!EqualsNoCase(name, GetName())) continue;
    image_.Detach();
    // The loop goes on after a match, so of several entries with this name the last one counts.
    substituted_file_ = file;
  }
  return true;
}

bool FPICTURE::Draw(DRAWCONTEXT& context) {
  const CRect outline = GetLineRect(context);
  if (const auto shadow = GetShadow()) shadow->DrawRect(context, outline);
  if (const auto fill = GetShade()) fill->FillRect(context, outline);

  // Later steps cover earlier ones: shadow, fill, image, frame. The image takes the extent
  // rectangle, while shadow and fill take the line rectangle.
  if (const CRect inside = GetExtentRect(context); context.IsVisible(inside)) {
    if (substituted_file_) {
      image_.DrawFile(context, context.PageToFarLogical(inside), *substituted_file_);
    } else {
      image_.Draw(context, context.PageToFarLogical(inside));
    }
  }

  const BORDER frame = GetFrame();
  if (frame.GetStyle() != LineStyle::Unset) frame.Draw(context, GetBounds(), Figure::Box, Force::Yes);
  return true;
}
