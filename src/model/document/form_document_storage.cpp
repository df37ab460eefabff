// How the form document is loaded and saved, and what it keeps in its compound file beside the model.

#include "framework/base/int_exception.h"
#include "framework/base/text.h"
#include "framework/documents/document_template.h"
#include "framework/windows/message_box.h"
#include "framework/windows/scopes.h"
#include "model/document/file/attachment_store.h"
#include "model/document/file/form_file.h"
#include "model/document/file/summary_library.h"
#include "model/document/form_document.h"
#include "model/document/scripting_hooks.h"
#include "model/objects/core/object_list.h"
#include "model/objects/ole_object.h"
#include "model/system/application_services.h"
#include "model/system/file_name.h"
#include "resources/document_ids.h"

namespace {

constexpr uint32_t kFirstCounterValue = 1;

// Fails a load or a save that has nothing more to say than the general message.
[[noreturn]] void Fail() { throw CIntException(0); }

// Copies what the document never reads, or never writes itself. An attachment that cannot be copied has been
// reported and is left out: one damaged file must not keep the form from being saved with the others.
void CarryOverElements(IStorage* from, IStorage* to) {
  // A stream that the source lacks is no failure; another error ends the save.
  for (const std::string_view name : {kEmbeddedFontStream, kSummaryInfoStream}) {
    if (const HRESULT result = CopyElement(from, to, name); result != STG_E_FILENOTFOUND) ThrowIfFailed(result);
  }
  if (const ComPtr<IStorage> attachments = OpenStorage(from, kAttachmentsStorage)) {
    const ComPtr<IStorage> copy = CreateStorage(to, kAttachmentsStorage);
    if (!copy) Fail();
    CCompoundAttachmentStore(attachments).CopyTo(*copy);
  }
}

std::string ExtensionOf(const CDocTemplate* document_template) {
  return document_template ? document_template->GetDocString(CDocTemplate::DocString::FilterExt) : std::string();
}

}  // namespace

// The views get the layout of page 1 only once loading has succeeded. A failure throws before
// that, which leaves them with the null layout from `BeforeSerialize`.
void FDOCUMENT::Serialize(CArchive& archive) {
  const FormStorage storage{.root = GetRootStorage(), .source = GetSourceStorage(), .is_copy = IsSavingCopy()};
  if (!model_->Serialize(archive, storage)) Fail();
  if (archive.IsLoading()) SetViewLayouts(model_->GetLayoutOfPage(1));
}

void FDOCUMENT::BeforeSerialize(CArchive& archive) {
  // The layouts are about to go, and the views paint behind any message that loading shows.
  if (archive.IsLoading()) SetViewLayouts(nullptr);
}

void FDOCUMENT::AfterSerialize(CArchive& archive) {
  // The base class is named, because the override would start the model's serialization again. On
  // loading this must come before `ConnectOleObjects`, which looks among the document's items.
  COleServerDoc::Serialize(archive);
  const bool bare = model_->GetFileOptions().bare;
  if (archive.IsLoading()) {
    if (!bare) LoadEmbeddedFonts();
    ConnectOleObjects();
    return;
  }

  if (!SDKEnhSaveObject(this, GetSourceStorage() == nullptr, IsSavingCopy())) Fail();
  if (bare) return;
  CarryOverElements(GetSourceStorage(), GetRootStorage());
  // Comes after the copying, so that information which the model holds has the last word over what
  // was carried over from the source.
  if (const CSummaryInfoLibrary* library = GetSummaryInfoLibrary(); library && model_->HasSummaryInfo()) {
    library->WriteInfo(GetRootStorage(), model_->GetSummaryInfo(GetRootStorage()));
  }
  SaveEmbeddedFonts();
}

std::unique_ptr<COleClientItem> FDOCUMENT::CreateItem() { return std::make_unique<FCONTAINER>(*this); }

FCONTAINER* FDOCUMENT::FindOleItem(uint16_t number) const {
  for (const auto& item : items()) {
    // The cast is unchecked: it relies on the items being the `FCONTAINER` objects that
    // `CreateItem` makes, and a subclass that makes others would break it.
    auto* container = static_cast<FCONTAINER*>(item.get());
    if (container->GetNumber() == number) return container;
  }
  return nullptr;
}

void FDOCUMENT::ConnectOleObjects() const {
  for (FORMOBJ& object : model_->GetObjects().Tree()) {
    auto* ole_object = dynamic_cast<FORMOLE*>(&object);
    // The object's `GetItemType` is matched against the item's number. An object whose item is not
    // found stays unconnected; the others are linked in both directions.
    if (FCONTAINER* item = ole_object ? FindOleItem(ole_object->GetItemType()) : nullptr) {
      ole_object->SetItem(item);
      item->SetOwner(ole_object);
    }
  }
}

void FDOCUMENT::OnRootStorageChanged() { model_->UseImagesOf(GetRootStorage()); }

void FDOCUMENT::DeleteContents() {
  COleServerDoc::DeleteContents();
  // Otherwise the next form could be given the cached page size of the last one.
  model_->ForgetPageSize();
}

bool FDOCUMENT::OnOpenDocument(const std::string& path) {
  // `refuse_load` is looked at only after the base class has opened the file. A refused or failed
  // open leaves the remembered path as it was.
  if (!COleServerDoc::OnOpenDocument(path) || model_->GetFileOptions().refuse_load) return false;
  remembered_path_ = path;
  return true;
}

bool FDOCUMENT::OnSaveDocument(const std::string& path) {
  remembered_path_ = path;
  return COleServerDoc::OnSaveDocument(path);
}

bool FDOCUMENT::SaveModified() {
  if (SkipsSavePrompt() || !COleServerDoc::SaveModified()) return false;
  ClearTitleModifiedMark();
  return true;
}

bool FDOCUMENT::DoSave(const std::string& path, bool replace) {
  return CanSave() && COleServerDoc::DoSave(path, replace);
}

void FDOCUMENT::OnFileSaveCopyAs() {
  if (!SkipsSavePrompt()) COleServerDoc::OnFileSaveCopyAs();
}

bool FDOCUMENT::SaveTempCopy() {
  temp_file_path_ = FILENAME::MakeTemp("afx", GetFileExtension()).GetPath();
  if (temp_file_path_.empty()) return false;
  if (SaveCopyAs(temp_file_path_)) return true;
  // Removes what the failed save may have left and empties the path, so that `GetTempFilePath`
  // does not name a deleted file.
  DeleteFileAlways(std::exchange(temp_file_path_, {}));
  return false;
}

std::string FDOCUMENT::GetFileExtension() const {
  const std::string extension = ExtensionOf(GetDocTemplate());
  return extension.empty() ? std::string(".") + kFormExtension : extension;
}

std::string FDOCUMENT::ProposeSaveName(bool replace, UINT prompt_id, const CDocTemplate* document_template) const {
  constexpr size_t kMaxStemLength = 8;
  if (prompt_id == IDS_SAVE_AS_TEMPLATE) return {};
  // A document that has a path is offered it again; a copy of one that has none is offered an
  // empty name.
  if (!GetPathName().empty() || !replace) return GetPathName();
  // For the title "*Tax Return" the mark goes first, eight characters leave "Tax Retu", and the
  // cut at the space leaves "Tax", to which the template's extension is added. When none of the
  // listed characters occurs, `find_first_of` gives `npos` and the whole stem stays.
  std::string stem = GetPlainTitle().substr(0, kMaxStemLength);
  return stem.substr(0, stem.find_first_of(" #%;/\\")) + ExtensionOf(document_template);
}

bool FDOCUMENT::DoSaveWithPrompt(const std::string& path, bool replace, UINT prompt_id,
                                 CDocTemplate* document_template) {
  // A path that is passed in only fills in the prompt; the user is asked all the same, and `name`
  // then holds the choice.
  std::string name = path.empty() ? ProposeSaveName(replace, prompt_id, document_template) : path;
  ApplicationServices* application = GetApplicationServices();
  if (!application || !application->PromptFileName(name, prompt_id, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, false)) {
    return false;
  }
  OnSaveFileChosen();
  if (!MaySave()) return false;

  // A failed save leaves no file of its own behind, and one that was there before is not ours to delete.
  const CWaitCursor wait;
  if (!OnSaveDocument(name)) return false;
  // Saving a copy leaves the document under its old path.
  if (replace) SetPathName(name);
  return true;
}

std::optional<uint32_t> FDOCUMENT::ReadCounter(IStorage& storage) {
  ComPtr<IStream> stream;
  const HRESULT opened = storage.OpenStream(ToWide(kCounterStream).c_str(), nullptr, kStorageRead, 0, stream.put());
  // A form without the stream starts at 1. No value at all means that the stream is there but
  // could not be opened or read in full.
  if (opened == STG_E_FILENOTFOUND) return kFirstCounterValue;
  uint32_t value = 0;
  ULONG count = 0;
  // `Read` can succeed with fewer bytes than were asked for, so the count is checked as well.
  if (FAILED(opened) || FAILED(stream->Read(&value, sizeof value, &count)) || count != sizeof value)
    return std::nullopt;
  return value;
}

bool FDOCUMENT::WriteCounter(uint32_t value, IStorage& storage) {
  ComPtr<IStream> stream = OpenStream(&storage, kCounterStream, kStorageReadWrite);
  if (!stream) stream = CreateStream(&storage, kCounterStream);
  const bool written = stream && SUCCEEDED(stream->Write(&value, sizeof value, nullptr));
  stream.reset();
  // `STGC_ONLYIFCURRENT` makes the commit fail when someone else has committed changes to the
  // storage in the meantime, so theirs are not overwritten. The user then sees the same message as
  // for a failed write.
  if (written && SUCCEEDED(storage.Commit(STGC_ONLYIFCURRENT))) return true;
  ShowMessage(IDS_COUNTER_STREAM_FAILED);
  return false;
}
