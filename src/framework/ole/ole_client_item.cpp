#include "framework/ole/ole_client_item.h"

#include <algorithm>

#include "framework/base/exception.h"
#include "framework/base/text.h"
#include "framework/documents/application.h"
#include "framework/documents/view.h"
#include "framework/gdi/device_context.h"
#include "framework/io/archive.h"
#include "framework/io/compound_file.h"
#include "framework/ole/ole_client_site.h"
#include "framework/ole/ole_document.h"

namespace {

using UniqueOleString = UniqueHandle<LPOLESTR, ::CoTaskMemFree>;

// The class of every linked item, whatever it is linked to.
constexpr CLSID kLinkClass = {0x300, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

}  // namespace

COleClientItem::COleClientItem(COleDocument& document) : document_(document) {}

COleClientItem::~COleClientItem() { ReleaseObject(); }

void COleClientItem::ReleaseObject() {
  if (!object_) return;
  object_->SetClientSite(nullptr);
  presentation_->SetAdvise(aspect_, 0, nullptr);
  object_->Unadvise(advise_connection_);
  object_->Close(OLECLOSE_NOSAVE);
  presentation_.reset();
  object_.reset();
}

CView* COleClientItem::GetActiveView() const { return view_; }

bool COleClientItem::CreateFromStorage(IStorage& source) {
  ComPtr<IStorage> copy = MemoryCompoundFile().storage();
  if (FAILED(source.CopyTo(0, nullptr, nullptr, copy))) return false;
  storage_ = std::move(copy);
  LoadPresentation();
  return true;
}

bool COleClientItem::CreateCloneFrom(COleClientItem& source) {
  aspect_ = source.aspect_;
  return source.storage_ && source.SaveObject() && CreateFromStorage(*source.storage_);
}

// Not OleLoad: that would load whatever library the file's class id names.
void COleClientItem::LoadPresentation() { stored_presentation_ = ReadStoredPresentation(*storage_, aspect_); }

// In the archive an item is two u32: the number N of its storage "Embedding N", and the aspect in which it is shown.
void COleClientItem::Serialize(CArchive& archive) { archive.IsLoading() ? Load(archive) : Store(archive); }

void COleClientItem::Load(CArchive& archive) {
  storage_number_ = archive.Read<uint32_t>();
  aspect_ = archive.Read<uint32_t>();
  // A storage belongs to one item; otherwise a small file could ask for any number of copies.
  const ComPtr<IStorage> stored = OpenStorage(document_.GetRootStorage(), GetStorageName());
  if (!stored || IsStorageNumberTaken()) return;
  if (!IsSafeToCopy(*stored) || !CreateFromStorage(*stored)) throw COleException(STG_E_READFAULT);
}

// The storage is copied, not rebuilt by OleSave, so that streams which only the server knows survive.
void COleClientItem::Store(CArchive& archive) {
  if (storage_ && storage_number_ == 0) {
    do {
      ++storage_number_;
    } while (IsStorageNumberTaken());
  }
  archive.Write<uint32_t>(storage_number_);
  archive.Write<uint32_t>(aspect_);
  if (!storage_) return;

  const ComPtr<IStorage> target = CreateStorage(document_.GetRootStorage(), GetStorageName());
  if (!target || !SaveObject()) throw COleException(STG_E_WRITEFAULT);
  ThrowIfFailed(storage_->CopyTo(0, nullptr, nullptr, target));
  ThrowIfFailed(target->Commit(STGC_DEFAULT));
}

std::string COleClientItem::GetStorageName() const { return "Embedding " + std::to_string(storage_number_); }

bool COleClientItem::IsStorageNumberTaken() const {
  return std::any_of(document_.items().begin(), document_.items().end(),
                     [&](const auto& item) { return item.get() != this && item->storage_number_ == storage_number_; });
}

bool COleClientItem::Draw(HDC dc, const CRect& bounds) const {
  if (!presentation_) return false;
  const SaveDCScope saved(dc);
  SetTextAlign(dc, TA_LEFT | TA_TOP);

  // Not every cache honours the mapping of the device context, so it gets pixels wherever there are any.
  CRect area = bounds;
  if (GetObjectType(dc) != OBJ_METADC) {
    area = CDC(dc).LPtoDP(bounds);
    SetMapMode(dc, MM_TEXT);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    SetViewportOrgEx(dc, 0, 0, nullptr);
  }
  const RECTL rect{area.left, area.top, area.right, area.bottom};
  return SUCCEEDED(presentation_->Draw(aspect_, -1, nullptr, nullptr, nullptr, dc, &rect, &rect, nullptr, 0));
}

std::string COleClientItem::GetApplicationName() const {
  if (!storage_) return {};

  // Where the application is not installed, there is still the name that it left in the storage.
  LPOLESTR name = nullptr;
  CLIPFORMAT format;
  if (FAILED(OleRegGetUserType(GetClassId(), USERCLASSTYPE_APPNAME, &name)) &&
      FAILED(ReadFmtUserTypeStg(storage_, &format, &name))) {
    return {};
  }
  const UniqueOleString owned(name);
  return name ? ToNarrow(name) : std::string();
}

bool COleClientItem::LoadObject() {
  if (object_) return true;
  if (!storage_) return false;

  stored_presentation_.reset();
  const ComPtr<OleClientSite> site(new OleClientSite(*this));
  OleLoad(storage_, IID_IOleObject, site, object_.put_void());
  presentation_ = object_.Query<IViewObject>();
  if (!presentation_) {
    object_.reset();
    LoadPresentation();
    return false;
  }
  object_->SetHostNames(ToWide(AfxGetAppName()).c_str(), ToWide(document_.GetTitle()).c_str());
  object_->Advise(site, &advise_connection_);
  presentation_->SetAdvise(aspect_, 0, site);
  site_ = site.Query<IOleClientSite>();
  return true;
}

ComPtr<IOleObject> COleClientItem::GetOleObject() { return LoadObject() ? object_ : nullptr; }

CLSID COleClientItem::GetClassId() const {
  CLSID class_id = CLSID_NULL;
  if (storage_) ReadClassStg(storage_, &class_id);
  return class_id;
}

bool COleClientItem::IsLink() const { return GetClassId() == kLinkClass; }

// The new server finds the mark in the storage and converts the data when it is first run.
bool COleClientItem::ConvertTo(const CLSID& class_id) {
  Close();
  ReleaseObject();
  const bool marked =
      storage_ && SUCCEEDED(WriteClassStg(storage_, class_id)) && SUCCEEDED(SetConvertStg(storage_, TRUE));
  if (storage_) LoadPresentation();
  if (marked) OnChange(Notification::Changed, 0);
  return marked;
}

bool COleClientItem::SaveObject() {
  const ComPtr<IPersistStorage> persistent = object_.Query<IPersistStorage>();
  if (!persistent || persistent->IsDirty() == S_FALSE) return true;
  const HRESULT saved = OleSave(persistent, storage_, TRUE);
  persistent->SaveCompleted(nullptr);
  return SUCCEEDED(saved);
}

bool COleClientItem::DoVerb(LONG verb, CView* view) {
  view_ = view;
  if (!LoadObject()) return false;
  const CRect position = OnGetItemPosition();
  // The server's message loop may close the document, and this item with it.
  const ComPtr<IOleObject> object = object_;
  const ComPtr<IOleClientSite> site = site_;
  return SUCCEEDED(object->DoVerb(verb, nullptr, site, 0, view ? view->hwnd() : nullptr, &position));
}

void COleClientItem::Deactivate() {
  if (state_ != State::Active && state_ != State::ActiveWithUI) return;
  if (const auto in_place = object_.Query<IOleInPlaceObject>()) in_place->InPlaceDeactivate();
  SetState(State::Loaded);
}

void COleClientItem::Close() {
  if (!object_) return;
  object_->Close(OLECLOSE_SAVEIFDIRTY);
  SetState(State::Loaded);
}

void COleClientItem::SetState(State state) {
  if (std::exchange(state_, state) != state) OnChange(Notification::ChangedState, static_cast<DWORD>(state));
}

void COleClientItem::OnChange(Notification notification, DWORD) {
  if (notification == Notification::Changed || notification == Notification::Saved) document_.SetModifiedFlag();
}

void COleClientItem::OnDeactivateUI(bool) {
  SetState(State::Active);
  if (view_) ::SetFocus(view_->hwnd());
}

// An item shown as an icon is edited in its server's own window.
bool COleClientItem::CanActivate() { return view_ && aspect_ == DVASPECT_CONTENT; }
