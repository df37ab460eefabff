/*
 * Imports an image file the first time its path is asked for and afterwards finds it by that path.
 * The imported bytes rest in a temporary storage, and LoadData brings them back into memory for
 * drawing. For a save, ResetUseCounts comes first, the pictures then raise the counts, and
 * CopyUsedImages takes the images whose count is not zero.
 */
#include "framework/base/int_exception.h"
#include "framework/base/library_call.h"
#include "framework/base/process_wide.h"
#include "framework/io/path.h"
#include "framework/windows/message_box.h"
#include "model/images/image_list.h"
#include "model/images/raster_image.h"
#include "resources/drawing_ids.h"

namespace {

ProcessWide<IMAGEFILECACHE> image_file_cache;

}  // namespace

IMAGE* IMAGEFILECACHE::GetImage(const std::string& path) {
  for (const Entry& entry : entries_) {
    if (entry.path == path) return entry.image.get();
  }
  // The entry goes in before the import, so that a throw leaves it behind with a null image and
  // the failure is reported once, not at each repaint.
  entries_.push_back({path, nullptr});
  try {
    entries_.back().image = Import(path);
    return entries_.back().image.get();
  } catch (const CException& failure) {
    // Not in the middle of painting.
    AfterLibraryCall([message = failure.GetErrorMessage()] { ShowMessage(message); });
    return nullptr;
  }
}

std::unique_ptr<IMAGE> IMAGEFILECACHE::Import(const std::string& path) {
  const std::optional<ImageKind> kind = ImageTypeOfFile(path);
  if (!kind) return nullptr;
  // Ids run 0xFFFFFFF6, 0xFFFFFFF5 and so on; one is used up even if the load then fails.
  std::unique_ptr<IMAGE> image = IMAGELIST::CreateImage(*kind, next_id_--);
  if (!image->LoadFromFile(path)) return nullptr;
  if (!storage_) storage_ = CreateTemporaryStorage();
  if (!image->SaveData(storage_)) return nullptr;
  // The bytes are in the storage now; the empty handle makes LoadData read them from there.
  image->SetDataHandle({});
  return image;
}

bool IMAGEFILECACHE::LoadData(IMAGE& image) const {
  try {
    return !image.GetDataHandle().empty() || image.LoadData(storage_);
  } catch (const CException&) {
    return false;
  }
}

void IMAGEFILECACHE::ResetUseCounts() {
  for (const Entry& entry : entries_) {
    if (entry.image) entry.image->use_count = 0;
  }
}

void IMAGEFILECACHE::CopyUsedImages(RECORDARCHIVE& records, IStorage& storage) const {
  for (const auto& [path, image] : entries_) {
    if (!image || image->use_count == 0) continue;
    // The copy comes before the record, so a stream that cannot be copied stops the save before
    // its record is written.
    if (FAILED(CopyElement(storage_, &storage, image->GetStreamName()))) throw CIntException(IDS_UNABLE_TO_SAVE_IMAGES);
    image->WriteListRecord(records);
  }
}

IMAGEFILECACHE& GetImageFileCache() { return image_file_cache.Get(); }

void ReleaseImageFileCache() { image_file_cache.Release(); }

std::optional<ImageKind> ImageTypeOfFile(const std::string& path) {
  if (VIC_IMAGE::GetRasterKind(path) != 0) return ImageKind::Raster;
  if (EqualsNoCase(ExtensionOf(path), ".wmf")) return ImageKind::Metafile;
  return std::nullopt;
}
