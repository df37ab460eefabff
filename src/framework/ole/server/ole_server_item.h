#pragma once

#include <windows.h>

#include <optional>

#include "framework/base/geometry.h"
#include "framework/base/handle.h"
#include "framework/base/object.h"

class CArchive;
class CDC;
class COleServerDoc;

// What a container sees of a document that it does not have open: a size, a picture and the data to store.
class COleServerItem : public CObject {
 public:
  explicit COleServerItem(COleServerDoc& document) : document_(document) {}

  COleServerDoc& GetDocument() const { return document_; }
  bool IsLinkedItem() const;  // Any but the item that stands for the whole document.

  virtual void Serialize(CArchive& archive) = 0;
  // In hundredths of a millimetre; none for an aspect that the item does not have.
  virtual std::optional<CSize> OnGetExtent(DVASPECT /*aspect*/) { return std::nullopt; }
  virtual bool OnDraw(CDC& dc) = 0;

  // The content as a METAFILEPICT, whose metafile the caller deletes. Null on failure.
  UniqueGlobal RenderPicture();

 private:
  COleServerDoc& document_;
};
