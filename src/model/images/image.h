#pragma once

#include <windows.h>

#include <objidl.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/base/geometry.h"
#include "framework/base/handle.h"
#include "framework/base/object.h"

class CArchive;
class DRAWCONTEXT;
class IMAGELIST;
class RECORDARCHIVE;

// Also the tags of the image list's records.
enum class ImageKind : uint8_t { Metafile = 0x9F, Raster = 0xA0 };

// What a picture shows. Its data rests in a stream named by its id and comes into memory when it is first needed.
class IMAGE : public CObject {
 public:
  explicit IMAGE(uint32_t id) : id_(id) {}

  uint32_t GetId() const { return id_; }
  std::string GetStreamName() const;
  virtual ImageKind GetTypeCode() const = 0;

  // Empty while the data is not in memory.
  std::span<const uint8_t> GetDataHandle() const { return data_; }
  uint32_t GetDataSize() const { return static_cast<uint32_t>(data_.size()); }
  void SetDataHandle(std::vector<uint8_t> data) { data_ = std::move(data); }

  // False if this kind of image cannot come from a file. Throws CIntException for a file that will not do.
  virtual bool LoadFromFile(const std::string& path) = 0;
  // Reads the image's stream in `storage`. False if there is none; throws if it is damaged.
  bool LoadData(IStorage* storage);
  void ReadFromStream(IStream& stream);
  // Makes the image's stream in `storage`.
  bool SaveData(IStorage* storage) const;

  virtual void WriteData(CArchive& archive) const;
  virtual void ReadData(CArchive& archive);
  // The first writes the id and the data, the second only the kind and the id.
  void WriteRecord(RECORDARCHIVE& records, uint8_t group_tag) const;
  void WriteListRecord(RECORDARCHIVE& records) const;

  // Stretches the image over a rectangle in logical twips.
  virtual void Draw(DRAWCONTEXT& context, const CRect& rect) const = 0;

  // Both need the clipboard open. With `copy`, a raster image hands its block over there instead. Pasting returns the
  // image's size in pixels of `dc`; a metafile prefers `source` if given.
  virtual bool CopyToClipboard(HGLOBAL* copy = nullptr) = 0;
  virtual std::optional<CRect> PasteFromClipboard(HDC dc, IDataObject* source = nullptr) = 0;

  int use_count = 0;         // The references attached to the image.
  bool in_document = false;  // The stream is in the form's own storage, not in a temporary one.
  bool kept = false;         // Saving the form does not delete the image, even if it is unused.

 protected:
  // The data, which an image of a form fetches from the form's storage if need be. Empty if it cannot be had.
  std::span<const uint8_t> FetchData();

 private:
  friend class IMAGELIST;

  uint32_t id_;
  IMAGELIST* list_ = nullptr;  // The one that owns the image, if any.
  std::vector<uint8_t> data_;
};

// Draws the text that stands in for an image that cannot be shown: one line from the top-left corner of `rect`, read
// whole however small the picture is.
void DrawImageExcuse(DRAWCONTEXT& context, const CRect& rect, UINT text_id);
void DrawMissingImage(DRAWCONTEXT& context, const CRect& rect);

// Hands a block to the open clipboard.
bool PutOnClipboard(UINT format, UniqueGlobal block);
