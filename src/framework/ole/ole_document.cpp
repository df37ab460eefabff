#include "framework/ole/ole_document.h"

#include "framework/base/exception.h"
#include "framework/base/library_call.h"
#include "framework/base/scope.h"
#include "framework/base/text.h"
#include "framework/io/archive.h"
#include "framework/io/compound_file.h"
#include "framework/io/path.h"
#include "framework/ole/ole_client_item.h"
#include "framework/windows/message_box.h"
#include "framework/windows/scopes.h"
#include "resources/framework_ids.h"

namespace {

constexpr std::string_view kContentsStream = "Contents";

// The items are stored as a u32 count, and then for each of them its class and what the item itself writes. The
// first item of a class names it:
//
//   u16 0xFFFF, u16 version 0, u16 n, the n characters of the class name.
//
// A later one refers to it as u16 0x8000 | index. The archive numbers what it meets from 1, a class and then its item
// in turn, so the first class is 0x8001. Other writers may name the class again, which numbers it anew.
constexpr uint16_t kNewClassTag = 0xFFFF;
constexpr uint16_t kClassReference = 0x8000;
constexpr uint16_t kClassVersion = 0;
constexpr uint16_t kFirstIndex = 1;

}  // namespace

COleDocument::COleDocument() = default;

COleDocument::~COleDocument() = default;

COleClientItem& COleDocument::AddItem(std::unique_ptr<COleClientItem> item) {
  return *items_.emplace_back(std::move(item));
}

void COleDocument::RemoveItem(const COleClientItem& item) {
  std::erase_if(items_, [&](const auto& candidate) { return candidate.get() == &item; });
}

std::unique_ptr<COleClientItem> COleDocument::CreateItem() { return nullptr; }

void COleDocument::Serialize(CArchive& archive) { archive.IsLoading() ? LoadItems(archive) : StoreItems(archive); }

void COleDocument::LoadItems(CArchive& archive) {
  const uint32_t count = archive.Read<uint32_t>();
  if (count > INT16_MAX) throw CArchiveException();
  // What the archive has numbered so far: true for a class, false for an item.
  std::vector<bool> is_class(kFirstIndex, false);
  for (uint32_t index = 0; index < count; ++index) {
    const uint16_t tag = archive.Read<uint16_t>();
    if (tag == kNewClassTag) {
      const bool known = archive.Read<uint16_t>() == kClassVersion &&
                         archive.ReadChars(archive.Read<uint16_t>()) == GetItemClassName();
      if (!known) throw CArchiveException();
      is_class.push_back(true);
    } else {
      const uint16_t class_index = tag & ~kClassReference;
      const bool known = (tag & kClassReference) && class_index < is_class.size() && is_class[class_index];
      if (!known) throw CArchiveException();  // Also a second mention of an item read before.
    }
    std::unique_ptr<COleClientItem> item = CreateItem();
    if (!item) throw CArchiveException();
    is_class.push_back(false);
    AddItem(std::move(item)).Serialize(archive);
  }
}

void COleDocument::StoreItems(CArchive& archive) {
  archive.Write<uint32_t>(items_.size());
  for (const auto& item : items_) {
    if (item == items_.front()) {
      archive.Write<uint16_t>(kNewClassTag);
      archive.Write<uint16_t>(kClassVersion);
      archive.Write<uint16_t>(GetItemClassName().size());
      archive.WriteChars(GetItemClassName());
    } else {
      archive.Write<uint16_t>(kClassReference | kFirstIndex);
    }
    item->Serialize(archive);
  }
}

void COleDocument::DeleteContents() { std::exchange(items_, {}).clear(); }

void COleDocument::SetRootStorage(ComPtr<IStorage> storage) {
  const ComPtr<IStorage> previous = std::exchange(root_storage_, std::move(storage));  // Outlives its elements.
  storage_path_.clear();
  OnRootStorageChanged();
}

bool COleDocument::OnNewDocument() {
  SetRootStorage(MemoryCompoundFile().storage());
  return CDocument::OnNewDocument();
}

bool COleDocument::IsOwnFile(const std::string& path) const {
  return !storage_path_.empty() && EqualsNoCase(FullPathOf(path), storage_path_);
}

void COleDocument::OpenFile(const std::string& path) {
  if (IsOwnFile(path)) SetRootStorage(nullptr);
  SetRootStorage(OpenCompoundFile(path));
  storage_path_ = FullPathOf(path);
}

bool COleDocument::OnOpenDocument(const std::string& path) {
  try {
    if (!path.empty()) OpenFile(path);
    LoadFromStorage();
    return true;
  } catch (const std::exception& exception) {
    if (!path.empty()) SetRootStorage(nullptr);
    ReportSaveLoadException(path, exception, IDS_FAILED_TO_OPEN_DOCUMENT);
    return false;
  }
}

void COleDocument::LoadFromStorage() {
  const CWaitCursor wait;
  CMemFile contents(ReadWholeStream(root_storage_, kContentsStream));
  DeleteContents();
  CArchive archive(contents, CArchive::Mode::Load);
  Serialize(archive);
  SetModifiedFlag(false);
}

bool COleDocument::OnSaveDocument(const std::string& path) {
  try {
    if (path.empty() || IsOwnFile(path)) {
      SaveToStorage(root_storage_, false);
      RewriteOwnFile();
    } else {
      SaveToFile(path, copy_requested_);
    }
  } catch (const std::exception& exception) {
    ReportSaveLoadException(path, exception, IDS_FAILED_TO_SAVE_DOCUMENT);
    return false;
  }
  if (!copy_requested_) SetModifiedFlag(false);
  return true;
}

// The file is put together in memory, so that a failure leaves both the document and an earlier file as they were.
void COleDocument::SaveToFile(const std::string& path, bool is_copy) {
  const MemoryCompoundFile file;
  SaveToStorage(file.storage(), is_copy);
  ReplaceFileWith(path, file.GetBytes());
  if (!is_copy) OpenFile(path);
}

void COleDocument::RewriteOwnFile() {
  if (storage_path_.empty()) return;
  const std::string path = storage_path_;
  Bytes bytes;
  {
    const MemoryCompoundFile file;
    ThrowIfFailed(root_storage_->CopyTo(0, nullptr, nullptr, file.storage()));
    bytes = file.GetBytes();
  }
  SetRootStorage(nullptr);  // The file cannot be replaced while it is open.
  try {
    ReplaceFileWith(path, bytes);
  } catch (const CFileException&) {
    // It holds what was committed.
  }
  OpenFile(path);
}

void COleDocument::SaveToStorage(IStorage* storage, bool is_copy, const ContentsWriter& write) {
  if (storage == root_storage_) return WriteContents(write);

  const ScopeExit back_home([&] { OnRootStorageChanged(); });
  const ScopedValue source(source_storage_, root_storage_);
  const ScopedValue root(root_storage_, ComPtr<IStorage>(storage));
  const ScopedValue copy(saving_copy_, is_copy);
  WriteContents(write);
}

void COleDocument::WriteContents(const ContentsWriter& write) {
  if (!root_storage_) throw COleException(E_UNEXPECTED);

  // Half a stream must never get into the storage: whoever commits next would put it in the file.
  CMemFile contents;
  CArchive archive(contents, CArchive::Mode::Store);
  write ? write(archive) : Serialize(archive);
  archive.Close();
  WriteWholeStream(root_storage_, kContentsStream, contents.bytes());
  if (const HRESULT result = root_storage_->Commit(STGC_DEFAULT); FAILED(result)) {
    throw CFileException(result, source_storage_ ? std::string() : storage_path_);
  }
}

bool COleDocument::SaveCopyAs(const std::string& path) {
  const ScopedValue copy(copy_requested_, true);
  return DoSave(path, false);
}

void COleDocument::ReportSaveLoadException(const std::string& path, const std::exception& exception,
                                           UINT general_message) {
  if (dynamic_cast<const CArchiveException*>(&exception)) {
    ShowMessage(general_message);  // The file is ours, but what it holds is damaged.
  } else {
    CDocument::ReportSaveLoadException(path, exception, general_message);
  }
}

void COleDocument::OnCloseDocument() {
  const LibraryCall call;  // The document lives until this returns.
  CDocument::OnCloseDocument();
  SetRootStorage(nullptr);
}
