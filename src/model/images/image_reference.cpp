/*
 * Links a picture to its image and draws that image, or a substitute when its data cannot be had.
 * Attach and Detach keep the image's use count in step, and that count decides what a save writes.
 * Write and Read carry the id alone.
 */
#include "model/images/image_list.h"
#include "model/records/record_archive.h"

namespace {

constexpr RecordTag kImageIdRecord = 0xA9;

}  // namespace

IMAGE* IMAGEINTERFACE::GetImage() const { return image_; }

IMAGELIST* IMAGEINTERFACE::GetImageList() const { return list_; }

void IMAGEINTERFACE::Attach(IMAGE& image) {
  // Gives up the old image's count first. Attaching the same image again takes a count of 1 to 0
  // and back to 1.
  Detach();
  image_ = &image;
  id_ = image.GetId();
  ++image.use_count;
}

void IMAGEINTERFACE::Detach() {
  if (image_) --image_->use_count;
  // The id stays, so Write still names the image last attached.
  image_ = nullptr;
}

void IMAGEINTERFACE::SetImageList(IMAGELIST* list) { list_ = list; }

bool IMAGEINTERFACE::AttachFromFile(const std::string& path) {
  IMAGE* image = GetImageFileCache().GetImage(path);
  if (!image) return false;
  // As image_ is not set, Detach will not take this count back; the cache's ResetUseCounts clears
  // it before the next save.
  ++image->use_count;
  id_ = image->GetId();
  return true;
}

std::optional<ImageKind> IMAGEINTERFACE::GetImageKind() const {
  if (!image_) return std::nullopt;
  image_->kept = true;
  return image_->GetTypeCode();
}

void IMAGEINTERFACE::Draw(DRAWCONTEXT& context, const CRect& rect) const {
  if (!image_) return;
  if (list_ && list_->LoadData(*image_)) {
    image_->Draw(context, rect);
  } else {
    DrawMissingImage(context, rect);
  }
}

bool IMAGEINTERFACE::DrawFile(DRAWCONTEXT& context, const CRect& rect, const std::string& path) const {
  IMAGEFILECACHE& cache = GetImageFileCache();
  IMAGE* image = cache.GetImage(path);
  if (!image) return false;
  // False has two meanings for the caller: with no image nothing was drawn, while here the
  // substitute already fills the rectangle.
  if (!cache.LoadData(*image)) {
    DrawMissingImage(context, rect);
    return false;
  }
  image->Draw(context, rect);
  return true;
}

void IMAGEINTERFACE::Write(RECORDARCHIVE& records, uint8_t group_tag) const {
  records.WriteGroup(group_tag, [&] { records.WriteValueRecord<uint32_t>(kImageIdRecord, id_); });
}

void IMAGEINTERFACE::Read(RECORDARCHIVE& records) {
  records.ReadGroup([&](RecordTag tag) {
    if (tag != kImageIdRecord) return false;
    records.ReadLength();
    id_ = records.Read<uint32_t>();
    return true;
  });
}
