/*
 * Keeps each attachment as a named stream in a borrowed compound storage. Add hands out a stream
 * to write, and Close flushes it and commits the storage, so the two belong together. One fixed
 * stream name marks the current element, which ReplaceWith fills by renaming another attachment.
 */
#include "model/document/file/attachment_store.h"

#include "framework/base/exception.h"
#include "framework/base/text.h"
#include "framework/windows/message_box.h"
#include "model/system/file_name.h"
#include "resources/document_ids.h"

namespace {

constexpr char kCurrentElement[] = "TheAttsCompoundStorageStream";

}  // namespace

bool CCompoundAttachmentStore::BeginEnum() {
  return storage_ && SUCCEEDED(storage_->EnumElements(0, nullptr, 0, enumerator_.put()));
}

CEmbeddedAttachment CCompoundAttachmentStore::GetNextName() {
  STATSTG element{};
  if (!enumerator_ || enumerator_->Next(1, &element, nullptr) != S_OK) return {};
  // The enumerator allocates the name and leaves it to the caller to free. The handle does so
  // after the return value has been built.
  const UniqueHandle<void*, ::CoTaskMemFree> name(element.pwcsName);
  return {element.pwcsName ? ToNarrow(element.pwcsName) : std::string()};
}

bool CCompoundAttachmentStore::IsEmpty() {
  // Uses an enumerator of its own, so a listing in progress on this store keeps its place. A null
  // storage answers false.
  CCompoundAttachmentStore listing(storage_);
  listing.BeginEnum();
  return storage_ && listing.GetNextName().IsEmpty();
}

CAttachmentStore::Stream CCompoundAttachmentStore::Add(const std::string& path, CEmbeddedAttachment* name) {
  const std::string stream_name = path.empty() && name ? name->name : FILENAME::GetNameAndExt(path);
  if (stream_name.empty()) return nullptr;
  // The stream opened for this test is released at the end of the statement, before CreateStream
  // needs the same name.
  const bool exists = OpenStream(storage_, stream_name) != nullptr;
  if (exists && ShowMessage(IDS_ATTACHMENT_EXISTS, MB_OKCANCEL) != IDOK) return nullptr;

  ComPtr<IStream> stream = CreateStream(storage_, stream_name);
  if (!stream) return nullptr;
  // Set only on success, so a failed or cancelled call leaves the caller's name as it was.
  if (name) name->name = stream_name;
  return std::make_unique<CAttachmentStream>(std::move(stream), CArchive::Mode::Store);
}

CAttachmentStore::Stream CCompoundAttachmentStore::OpenForRead(const CEmbeddedAttachment& attachment) {
  ComPtr<IStream> stream = OpenStream(storage_, attachment.name);
  return stream ? std::make_unique<CAttachmentStream>(std::move(stream), CArchive::Mode::Load) : nullptr;
}

void CCompoundAttachmentStore::Close(Stream stream) {
  if (!storage_ || !stream || !stream->GetBuffer().IsStoring()) return;
  // The order matters: closing the archive flushes its buffer, the reset releases the stream, and
  // only then does the commit cover all that was written.
  stream->GetBuffer().Close();
  stream.reset();
  if (const HRESULT result = storage_->Commit(STGC_OVERWRITE); FAILED(result)) throw CFileException(result);
}

bool CCompoundAttachmentStore::Delete(const CEmbeddedAttachment& attachment) {
  return storage_ && SUCCEEDED(storage_->DestroyElement(ToWide(attachment.name).c_str()));
}

CAttachmentStore::Stream CCompoundAttachmentStore::OpenDefault() { return OpenForRead({kCurrentElement}); }

CEmbeddedAttachment CCompoundAttachmentStore::ReplaceWith(const CEmbeddedAttachment& attachment) {
  // Checked before anything is deleted, so an unknown name does not cost the store its current
  // element.
  if (!OpenStream(storage_, attachment.name)) return {};
  if (!EqualsNoCase(attachment.name, kCurrentElement)) {
    // RenameElement fails if the new name is taken, so the old current element has to go first.
    DeleteAll();
    if (FAILED(storage_->RenameElement(ToWide(attachment.name).c_str(), ToWide(kCurrentElement).c_str()))) return {};
  }
  return {SUCCEEDED(storage_->Commit(STGC_OVERWRITE)) ? kCurrentElement : ""};
}

void CCompoundAttachmentStore::DeleteAll() { Delete({kCurrentElement}); }

bool CCompoundAttachmentStore::CopyTo(IStorage& destination) {
  if (!storage_) return false;
  CCompoundAttachmentStore listing(storage_);
  if (!listing.BeginEnum()) {
    ShowMessage(IDS_ATTACHMENTS_NOT_LISTED);
    return false;
  }
  bool all_copied = true;
  // A failed element is reported and skipped, but it turns the final answer to false.
  for (CEmbeddedAttachment next = listing.GetNextName(); !next.IsEmpty(); next = listing.GetNextName()) {
    if (SUCCEEDED(CopyElement(storage_, &destination, next.name))) continue;
    ShowMessage(IDS_ATTACHMENT_NOT_COPIED);
    all_copied = false;
  }
  return all_copied;
}
