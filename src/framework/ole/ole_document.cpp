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

// The items are stored as a u32 count, and then for each of them
//
//   u16 0xFFFF, u16 version 0, u16 n, the n characters of its class name, and what the item itself writes.
constexpr uint16_t kClassTag = 0xFFFF;
constexpr uint16_t kClassVersion = 0;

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
  for (uint32_t index = 0; index < count; ++index) {
    const bool tagged = archive.Read<uint16_t>() == kClassTag && archive.Read<uint16_t>() == kClassVersion;
    const bool known = tagged && archive.ReadChars(archive.Read<uint16_t>()) == GetItemClassName();
    std::unique_ptr<COleClientItem> item = known ? CreateItem() : nullptr;
    if (!item) throw CArchiveException();
    AddItem(std::move(item)).Serialize(archive);
  }
}

void COleDocument::StoreItems(CArchive& archive) {
  archive.Write<uint32_t>(items_.size());
  for (const auto& item : items_) {
    archive.Write<uint16_t>(kClassTag);
    archive.Write<uint16_t>(kClassVersion);
    archive.Write<uint16_t>(GetItemClassName().size());
    archive.WriteChars(GetItemClassName());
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

bool COleDocument::IsOwnFile(const std::string& path) const { return EqualsNoCase(FullPathOf(path), storage_path_); }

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
