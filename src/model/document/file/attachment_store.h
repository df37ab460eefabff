#pragma once

#include <memory>
#include <string>

#include "framework/base/object.h"
#include "framework/io/archive.h"
#include "framework/io/storage.h"

// The name of an attached file, without its folder. Empty stands for none.
struct CEmbeddedAttachment {
  bool IsEmpty() const { return name.empty(); }

  std::string name;
};

// An attachment that is open for reading or for writing.
class CAttachmentStream {
 public:
  CAttachmentStream(ComPtr<IStream> stream, CArchive::Mode mode) : file_(std::move(stream)), archive_(file_, mode) {}

  CArchive& GetBuffer() { return archive_; }

 private:
  COleStreamFile file_;
  CArchive archive_;
};

// The files attached to a document. This base has none and takes none.
class CAttachmentStore : public CObject {
 public:
  using Stream = std::unique_ptr<CAttachmentStream>;

  virtual bool BeginEnum() { return false; }
  virtual CEmbeddedAttachment GetNextName() { return {}; }  // Empty after the last.
  virtual void EndEnum() {}
  virtual bool IsEmpty() { return false; }

  // Opens a new attachment for the caller to write. It is named after the file at `path` or, without a path, after
  // `name`, which receives the name used. Asks before it replaces one. Null on failure.
  virtual Stream Add(const std::string& /*path*/, CEmbeddedAttachment* /*name*/ = nullptr) { return nullptr; }
  virtual Stream OpenForRead(const CEmbeddedAttachment&) { return nullptr; }
  // What was written counts only after this. Throws `CFileException` when it cannot be kept.
  virtual void Close(Stream) {}
  virtual bool Delete(const CEmbeddedAttachment&) { return false; }

  // One element, under a fixed name, is the store's current one.
  virtual Stream OpenDefault() { return nullptr; }
  // Makes that attachment the current element and answers its new name; empty on failure.
  virtual CEmbeddedAttachment ReplaceWith(const CEmbeddedAttachment&) { return {}; }
  virtual void DeleteAll() {}  // The current element.
};

// Attachments as the streams of a storage, which is borrowed and may be null.
class CCompoundAttachmentStore : public CAttachmentStore {
 public:
  explicit CCompoundAttachmentStore(IStorage* storage) : storage_(storage) {}

  bool BeginEnum() override;
  CEmbeddedAttachment GetNextName() override;
  void EndEnum() override { enumerator_.reset(); }
  bool IsEmpty() override;

  Stream Add(const std::string& path, CEmbeddedAttachment* name = nullptr) override;
  Stream OpenForRead(const CEmbeddedAttachment& attachment) override;
  void Close(Stream stream) override;
  bool Delete(const CEmbeddedAttachment& attachment) override;

  Stream OpenDefault() override;
  CEmbeddedAttachment ReplaceWith(const CEmbeddedAttachment& attachment) override;
  void DeleteAll() override;

  // Copies every attachment into that storage. One that fails is reported, and the rest are still copied.
  virtual bool CopyTo(IStorage& destination);

 private:
  IStorage* storage_;
  ComPtr<IEnumSTATSTG> enumerator_;
};
