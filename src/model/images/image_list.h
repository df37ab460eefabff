#pragma once

#include <objidl.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/object.h"
#include "framework/io/storage.h"
#include "model/images/image.h"

class RECORDARCHIVE;

// The images of one form. Those that the form file holds rest in its "Images" storage; new ones wait in a temporary
// working storage until the form is saved.
class IMAGELIST : public CObject {
 public:
  explicit IMAGELIST(ComPtr<IStorage> document_storage = {});

  bool CreateWorkingStorage();
  IStorage* GetDocumentStorage() const;
  void SetDocumentStorage(ComPtr<IStorage> storage);

  static std::unique_ptr<IMAGE> CreateImage(ImageKind kind, uint32_t id);
  IMAGE& AppendImage(std::unique_ptr<IMAGE> image);
  // Adds a packed DIB or the bits of a metafile under a new id. Null if the working storage will not take it.
  IMAGE* AddImage(ImageKind kind, std::vector<uint8_t> data);
  void RemoveImage(const IMAGE& image);
  IMAGE* FindImage(uint32_t id) const;
  size_t GetCount() const { return images_.size(); }
  uint32_t GetHighestId() const { return highest_id_; }

  // Brings the data of one of the list's images into memory, unless it is there.
  bool LoadData(IMAGE& image);

  bool Serialize(RECORDARCHIVE& records, bool is_copy);
  // Writes the group that names the images in use and brings the document's storage up to date. Saving a copy leaves
  // the list as it is. Throws CIntException if an image cannot be saved.
  void Store(RECORDARCHIVE& records, bool is_copy);
  // False if the group is not next.
  bool Load(RECORDARCHIVE& records);
  // Writes the images in use with their data, for a form that has no storage of its own.
  void Write(RECORDARCHIVE& records);

 private:
  bool SaveImageToDocument(IMAGE& image, bool is_copy);
  bool MoveImageToWorking(IMAGE& image);
  void DeleteImage(const IMAGE& image);
  void PutUnusedImagesAway(bool is_copy);

  std::vector<std::unique_ptr<IMAGE>> images_;
  std::map<uint32_t, IMAGE*> images_by_id_;
  uint32_t highest_id_ = 0;
  ComPtr<IStorage> working_storage_;
  ComPtr<IStorage> document_storage_;
  bool damage_reported_ = false;
};

// A picture's reference to its image. A form file stores only the id; the model attaches the image after loading.
class IMAGEINTERFACE {
 public:
  IMAGEINTERFACE() = default;
  ~IMAGEINTERFACE() { Detach(); }
  IMAGEINTERFACE(const IMAGEINTERFACE&) = delete;
  IMAGEINTERFACE& operator=(const IMAGEINTERFACE&) = delete;

  uint32_t GetId() const { return id_; }
  void SetId(uint32_t id) { id_ = id; }
  IMAGE* GetImage() const;
  IMAGELIST* GetImageList() const;

  void Attach(IMAGE& image);
  void Detach();
  void SetImageList(IMAGELIST* list);
  // Refers to the image-file cache's image of that file for the save that is under way.
  bool AttachFromFile(const std::string& path);
  // Asking keeps the image from being deleted once it is unused.
  std::optional<ImageKind> GetImageKind() const;

  // Rectangles are in logical twips.
  void Draw(DRAWCONTEXT& context, const CRect& rect) const;
  bool DrawFile(DRAWCONTEXT& context, const CRect& rect, const std::string& path) const;

  void Write(RECORDARCHIVE& records, uint8_t group_tag) const;
  void Read(RECORDARCHIVE& records);

 private:
  uint32_t id_ = 0;
  Watched<IMAGE> image_;
  Watched<IMAGELIST> list_;
};

// The images that pictures have been told to take from files, shared by all forms.
class IMAGEFILECACHE {
 public:
  // Null if the file gives no image.
  IMAGE* GetImage(const std::string& path);
  bool LoadData(IMAGE& image) const;

  // Before a form is saved, so that only the images that its pictures then ask for count as used.
  void ResetUseCounts();
  // Copies the used images into a form's image storage and writes their records. Throws CIntException on failure.
  void CopyUsedImages(RECORDARCHIVE& records, IStorage& storage) const;

 private:
  struct Entry {
    std::string path;
    std::unique_ptr<IMAGE> image;  // Null if the file gave none; it is not tried again.
  };

  std::unique_ptr<IMAGE> Import(const std::string& path);

  std::vector<Entry> entries_;
  uint32_t next_id_ = 0xFFFFFFF6;  // Counts down, well away from the ids of forms.
  ComPtr<IStorage> storage_;       // Made for the first image.
};

IMAGEFILECACHE& GetImageFileCache();
void ReleaseImageFileCache();

// Judges by the extension.
std::optional<ImageKind> ImageTypeOfFile(const std::string& path);
