// One load or save of a form: the order of its steps, and the images that go with it.

#include "model/document/file/form_file.h"

#include "framework/base/exception.h"
#include "framework/io/storage.h"
#include "framework/windows/message_box.h"
#include "model/document/form_model.h"
#include "model/images/image_list.h"
#include "model/objects/core/object_list.h"
#include "model/objects/picture.h"
#include "resources/document_ids.h"

namespace {

[[noreturn]] void Abandon(UINT message_id) {
  ShowMessage(message_id);
  throw CUserException();
}

ComPtr<IStorage> OpenOrCreateImagesStorage(IStorage* root) {
  // Read-write is tried first; a storage that grants only reading still yields its images.
  // Creation is left for when both attempts fail.
  for (const DWORD mode : {kStorageReadWrite, kStorageRead}) {
    if (ComPtr<IStorage> images = OpenStorage(root, kImagesStorage, mode)) return images;
  }
  return CreateStorage(root, kImagesStorage);
}

}  // namespace

bool FORMMODEL::Serialize(CArchive& archive, const FormStorage& storage) {
  if (callbacks_.before_serialize) callbacks_.before_serialize(archive);
  // A file without a host record is accepted because the flag starts as true. Reading that record,
  // or WriteSections, may clear it.
  host_allowed_ = true;
  GetImageFileCache().ResetUseCounts();

  RECORDARCHIVE records(archive, this);
  // Any section may be absent from a file, so the content is reset before the first one is read.
  if (archive.IsLoading()) ResetContent();
  if (!(archive.IsLoading() ? ReadHeader(records) : Write(records))) return false;
  if (callbacks_.after_serialize) callbacks_.after_serialize(archive);
  // Tested only now because the body settles the flag, in both directions. A refused host skips
  // the image step and makes a save return false too.
  if (!host_allowed_) return false;

  SerializeImages(records, storage);
  if (archive.IsLoading()) AttachPictures();
  return true;
}

void FORMMODEL::SerializeImages(RECORDARCHIVE& records, const FormStorage& storage) const {
  IMAGELIST& images = GetImages();
  if (storage.source) {
    UseImagesOf(nullptr);  // An element that is open cannot be copied.
    CopyElement(storage.source, storage.root, kCodeStorage);
    // A source without an images element is no failure: STG_E_FILENOTFOUND passes, and the storage
    // is created below if need be.
    const HRESULT copied = CopyElement(storage.source, storage.root, kImagesStorage);
    if (FAILED(copied) && copied != STG_E_FILENOTFOUND) Abandon(IDS_FAILED_TO_COPY_IMAGES);
  }
  if (!images.GetDocumentStorage()) UseImagesOf(storage.root);
  if (!images.GetDocumentStorage()) Abandon(IDS_NO_STORAGE_FOR_IMAGES);

  images.Serialize(records, storage.is_copy);
}

void FORMMODEL::UseImagesOf(IStorage* root) const {
  // Structured storage will not open an element a second time while it is open, so the old one is
  // given up before the new one is opened.
  GetImages().SetDocumentStorage(nullptr);
  GetImages().SetDocumentStorage(OpenOrCreateImagesStorage(root));
}

void FORMMODEL::AttachPictures() const {
  bool all_found = true;
  for (FORMOBJ& object : GetObjects().Tree()) {
    // The &= evaluates the call for every picture, even after a failure, and the user gets one
    // message however many images are missing.
    if (object.GetType() == ObjectType::Picture) all_found &= static_cast<FPICTURE&>(object).AttachImage(GetImages());
  }
  if (!all_found) ShowMessage(IDS_PICTURE_WITHOUT_IMAGE);
}
