/*
 * Holds a form's images, with the in_document flag of each telling whether its stream is in the
 * document's storage or in the temporary working one. AddImage saves new data to the working
 * storage. Store writes the records of used images, moves their streams to the document, deals
 * with the unused ones, adds the file cache's images and commits. Load restores only kinds and
 * ids; LoadData fetches the bytes when they are needed. Use counts must be up to date before Store
 * or Write, since both skip images with a count of zero.
 */
#include "model/images/image_list.h"

#include <algorithm>

#include "framework/base/int_exception.h"
#include "framework/base/library_call.h"
#include "framework/windows/message_box.h"
#include "model/images/metafile_image.h"
#include "model/images/raster_image.h"
#include "model/records/record_archive.h"
#include "resources/drawing_ids.h"

namespace {

constexpr RecordTag kImageListGroup = '*';
constexpr RecordTag kStampRecord = 0x80;
constexpr RecordTag kEmbeddedImageGroup = 'a';

constexpr std::string_view kProductStamp = "Vellumcraft Imgs";
constexpr uint32_t kFirstForeignId = 4000000;  // From here on, ids come from the image-file cache.
constexpr size_t kMostImages = INT16_MAX;

// The source stream is destroyed only after the copy has succeeded, so a failed copy leaves it
// where it was.
bool MoveStream(const IMAGE& image, IStorage* from, IStorage* to) {
  if (FAILED(CopyElement(from, to, image.GetStreamName()))) return false;
  from->DestroyElement(ToWide(image.GetStreamName()).c_str());
  return true;
}

}  // namespace

IMAGELIST::IMAGELIST(ComPtr<IStorage> document_storage) : document_storage_(std::move(document_storage)) {
  [[maybe_unused]] static const UINT format = RegisterClipboardFormatA("Vellumcraft Picture Data");
}

bool IMAGELIST::CreateWorkingStorage() {
  if (!working_storage_) working_storage_ = CreateTemporaryStorage();
  return working_storage_ != nullptr;
}

IStorage* IMAGELIST::GetDocumentStorage() const { return document_storage_; }

void IMAGELIST::SetDocumentStorage(ComPtr<IStorage> storage) { document_storage_ = std::move(storage); }

std::unique_ptr<IMAGE> IMAGELIST::CreateImage(ImageKind kind, uint32_t id) {
  if (kind == ImageKind::Metafile) return std::make_unique<WMF_IMAGE>(id);
  return kind == ImageKind::Raster ? std::make_unique<VIC_IMAGE>(id) : nullptr;
}

IMAGE& IMAGELIST::AppendImage(std::unique_ptr<IMAGE> image) {
  // A loaded form may hold ids from the file cache, and these must not raise the counter: after
  // ids 7 and 0xFFFFFFF6 it stays at 7, and AddImage gives out 8.
  if (image->GetId() < kFirstForeignId) highest_id_ = std::max(highest_id_, image->GetId());
  image->list_ = this;
  // The map must take the address before the move below empties the pointer.
  images_by_id_[image->GetId()] = image.get();
  return *images_.emplace_back(std::move(image));
}

IMAGE* IMAGELIST::AddImage(ImageKind kind, std::vector<uint8_t> data) {
  std::unique_ptr<IMAGE> image = CreateImage(kind, highest_id_ + 1);
  image->SetDataHandle(std::move(data));
  // The id is claimed only in AppendImage, so a failure here leaves it free for the next image.
  if (!CreateWorkingStorage() || !image->SaveData(working_storage_)) return nullptr;
  return &AppendImage(std::move(image));
}

void IMAGELIST::RemoveImage(const IMAGE& image) {
  // The map entry goes first, because erasing from images_ destroys the image that the reference
  // names.
  images_by_id_.erase(image.GetId());
  std::erase_if(images_, [removed = &image](const auto& listed) { return listed.get() == removed; });
}

IMAGE* IMAGELIST::FindImage(uint32_t id) const {
  const auto found = images_by_id_.find(id);
  return found != images_by_id_.end() ? found->second : nullptr;
}

bool IMAGELIST::LoadData(IMAGE& image) {
  try {
    return !image.GetDataHandle().empty() || image.LoadData(image.in_document ? document_storage_ : working_storage_);
  } catch (const CException&) {
    // This happens while a page is painted, again and again; the user is told once, when the painting is over.
    if (!std::exchange(damage_reported_, true)) AfterLibraryCall([] { ShowMessage(IDS_IMAGE_STREAM_UNREADABLE); });
    return false;
  }
}

bool IMAGELIST::Serialize(RECORDARCHIVE& records, bool is_copy) {
  if (records.archive().IsLoading()) return Load(records);
  Store(records, is_copy);
  return true;
}

void IMAGELIST::Store(RECORDARCHIVE& records, bool is_copy) {
  records.WriteGroup(kImageListGroup, [&] {
    for (const auto& image : images_) {
      if (image->use_count == 0) continue;
      image->WriteListRecord(records);
      if (!image->in_document && !SaveImageToDocument(*image, is_copy)) throw CIntException(IDS_UNABLE_TO_SAVE_IMAGES);
    }
    PutUnusedImagesAway(is_copy);
    GetImageFileCache().CopyUsedImages(records, *document_storage_);
    // The commit comes last, so that it covers the moved streams, the deletions and the cache's
    // images alike.
    if (FAILED(document_storage_->Commit(STGC_DEFAULT))) throw CIntException(IDS_UNABLE_TO_SAVE_IMAGES);
  });
}

void IMAGELIST::PutUnusedImagesAway(bool is_copy) {
  // Backwards, so that deleting an image moves none that is still to come.
  for (size_t index = images_.size(); index-- > 0;) {
    IMAGE& image = *images_[index];
    if (image.use_count != 0) continue;
    // GetImageKind sets this mark. An unused image without it is deleted, unless a copy is being
    // saved; one with it stays in the list, and its stream must leave the document.
    if (!image.kept) {
      if (!is_copy) DeleteImage(image);
    } else if (image.in_document && !MoveImageToWorking(image)) {
      throw CIntException(IDS_UNABLE_TO_SAVE_IMAGES);
    }
  }
}

bool IMAGELIST::SaveImageToDocument(IMAGE& image, bool is_copy) {
  // For a copy the stream also stays in the working storage and in_document stays false, so
  // LoadData still finds it there and the next ordinary save moves it.
  if (is_copy) return SUCCEEDED(CopyElement(working_storage_, document_storage_, image.GetStreamName()));
  image.in_document = MoveStream(image, working_storage_, document_storage_);
  return image.in_document;
}

bool IMAGELIST::MoveImageToWorking(IMAGE& image) {
  if (!CreateWorkingStorage() || !MoveStream(image, document_storage_, working_storage_)) return false;
  // Set before the commit, because the stream has already moved: even if the commit fails,
  // LoadData must look in the working storage.
  image.in_document = false;
  return SUCCEEDED(working_storage_->Commit(STGC_DEFAULT));
}

void IMAGELIST::DeleteImage(const IMAGE& image) {
  // The result is not checked: an unused image that never reached the document has no stream
  // there, and still has to leave the list.
  document_storage_->DestroyElement(ToWide(image.GetStreamName()).c_str());
  RemoveImage(image);
}

bool IMAGELIST::Load(RECORDARCHIVE& records) {
  if (records.ReadTag() != kImageListGroup) return false;
  records.ReadGroup([&](RecordTag tag) {
    const ImageKind kind{tag};
    if (kind != ImageKind::Metafile && kind != ImageKind::Raster) return false;
    records.ReadLength();
    const auto id = records.Read<uint32_t>();
    // Checked before the id is looked up, so once 32767 images are listed even a repeated id is
    // refused.
    if (images_.size() == kMostImages) ThrowUnsupportedFormat();
    // A second image of the same id would stay unused, and take the first one's stream with it at the next save.
    if (!FindImage(id)) AppendImage(CreateImage(kind, id)).in_document = true;
    return true;
  });
  return true;
}

void IMAGELIST::Write(RECORDARCHIVE& records) {
  records.WriteRecord(kStampRecord, [&] { records.WriteChars(kProductStamp); });
  for (const auto& image : images_) {
    if (image->use_count == 0) continue;
    // An image that Load restored has no bytes in memory yet, and here the data itself is written.
    if (!LoadData(*image)) throw CIntException(IDS_UNABLE_TO_SAVE_IMAGES);
    image->WriteRecord(records, kEmbeddedImageGroup);
  }
}
