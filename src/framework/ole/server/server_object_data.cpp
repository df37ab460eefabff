// How a container loads and saves a document, and gets its picture.

#include "framework/base/text.h"
#include "framework/io/compound_file.h"
#include "framework/ole/format_list.h"
#include "framework/ole/server/ole_server_item.h"
#include "framework/ole/server/server_object.h"

namespace {

constexpr FORMATETC kPictureFormat{CF_METAFILEPICT, nullptr, DVASPECT_CONTENT, -1, TYMED_MFPICT};

FORMATETC EmbedSourceFormat() {
  return {static_cast<CLIPFORMAT>(RegisterClipboardFormat("Embed Source")), nullptr, DVASPECT_CONTENT, -1,
          TYMED_ISTORAGE};
}

// The asked `tymed` is a mask, so a caller that takes either a metafile or a storage matches both
// offers. Neither `ptd` nor `lindex` is compared.
bool AsksFor(const FORMATETC& asked, const FORMATETC& offered) {
  return asked.cfFormat == offered.cfFormat && asked.dwAspect == offered.dwAspect && (asked.tymed & offered.tymed);
}

}  // namespace

STDMETHODIMP OleServerObject::GetClassID(CLSID* class_id) {
  // `document_` turns null once the document has closed. This method does not go through
  // `WithDocument`, so `*class_id` is filled in even then, with `CLSID_NULL` beside the `E_FAIL`.
  const std::optional<CLSID> served = document_ ? document_->GetServedClass() : std::nullopt;
  *class_id = served.value_or(CLSID_NULL);
  return served ? S_OK : E_FAIL;
}

STDMETHODIMP OleServerObject::IsDirty() {
  // `S_FALSE` means clean. It is also a success code, so a caller must compare the answer with
  // `S_OK` and not use `SUCCEEDED`.
  return WithDocument([&](COleServerDoc& document) { return changed_ || document.IsModified() ? S_OK : S_FALSE; });
}

STDMETHODIMP OleServerObject::InitNew(IStorage* storage) {
  if (!storage) return E_POINTER;
  // A new embedding exists nowhere in the container's file yet, so it counts as changed until a
  // save completes.
  changed_ = true;
  return WithDocument([&](COleServerDoc& document) { document.OnNewEmbedding(*storage); });
}

STDMETHODIMP OleServerObject::Load(IStorage* storage) {
  if (!storage) return E_POINTER;
  return WithDocument([&](COleServerDoc& document) {
    document.OnOpenEmbedding(*storage);
    // Comes after the read, so that a read that throws leaves the flag as it was.
    changed_ = false;
  });
}

STDMETHODIMP OleServerObject::Save(IStorage* storage, BOOL same_as_load) {
  if (!storage) return E_POINTER;
  return WithDocument([&](COleServerDoc& document) {
    document.OnSaveEmbedding(*storage);
    // A save into another storage may be a mere copy or the document's new home. Only
    // `SaveCompleted` tells which, so the modified state stays until then.
    saved_elsewhere_ = !same_as_load;
    if (!same_as_load) return;
    document.SetModifiedFlag(false);
    changed_ = false;
  });
}

STDMETHODIMP OleServerObject::SaveCompleted(IStorage* new_storage) {
  return WithDocument([&](COleServerDoc& document) {
    if (new_storage) document.SetRootStorage(ComPtr<IStorage>(new_storage));
    // After `Save(other, FALSE)`, a null `new_storage` means a copy was made and the document
    // stays changed; a storage means it has moved there and is now clean. The exchange forgets the
    // pending save either way.
    if (std::exchange(saved_elsewhere_, false) && new_storage) {
      document.SetModifiedFlag(false);
      changed_ = false;
    }
    // The sinks hear of a save only when no change is left unsaved.
    if (object_sinks_ && !changed_) object_sinks_->SendOnSave();
  });
}

STDMETHODIMP OleServerObject::HandsOffStorage() {
  // Lets go of the container's storage. `SaveCompleted` supplies one again when it is given a
  // storage.
  return WithDocument([](COleServerDoc& document) { document.SetRootStorage(nullptr); });
}

STDMETHODIMP OleServerObject::Load(LPCOLESTR path, DWORD) {
  if (!path || !*path) return E_INVALIDARG;
  return WithDocument([&](COleServerDoc& document) {
    // Opening can end with the document closed. `document` would then refer to a dead object, so
    // `document_` is tested again before anything else touches it.
    if (!document.OnOpenDocument(ToNarrow(path)) || !document_) return E_FAIL;
    document.SetPathName(ToNarrow(path), false);
    changed_ = false;
    return S_OK;
  });
}

STDMETHODIMP OleServerObject::Save(LPCOLESTR path, BOOL remember) {
  return WithDocument([&](COleServerDoc& document) {
    const std::string target = path ? ToNarrow(path) : document.GetPathName();
    if (target.empty()) return E_INVALIDARG;
    // The second argument is true only for a copy: a path was given and is not to be remembered. A
    // null path saves to the document's own file, and fails if it has none.
    return document.SaveForLink(target, path && !remember) ? S_OK : E_FAIL;
  });
}

STDMETHODIMP OleServerObject::GetCurFile(LPOLESTR* path) {
  *path = nullptr;
  return WithDocument([&](COleServerDoc& document) {
    return document.GetPathName().empty() ? E_FAIL : HandOut(document.GetPathName(), path);
  });
}

// Shared by `GetData` and `GetDataHere`. The class is stamped on the storage after the content, so
// that whoever loads it can tell which server it belongs to.
HRESULT OleServerObject::WriteEmbedSource(COleServerDoc& document, IStorage& storage) {
  document.SaveToStorage(&storage, true, [&](CArchive& archive) { document.GetEmbeddedItem()->Serialize(archive); });
  return WriteClassStg(&storage, document.GetServedClass().value_or(CLSID_NULL));
}

STDMETHODIMP OleServerObject::GetData(FORMATETC* format, STGMEDIUM* medium) {
  *medium = {};
  // The medium was cleared to `TYMED_NULL`, and `tymed` is set only once there is something to
  // hand over. A failure therefore leaves the caller nothing to free, and a format that matches
  // neither branch is recognised at the end.
  return WithDocument([&](COleServerDoc& document) {
    if (AsksFor(*format, kPictureFormat)) {
      medium->hMetaFilePict = document.GetEmbeddedItem()->RenderPicture().release();
      if (!medium->hMetaFilePict) return E_FAIL;
      medium->tymed = TYMED_MFPICT;
    } else if (AsksFor(*format, EmbedSourceFormat())) {
      ComPtr<IStorage> storage = MemoryCompoundFile().storage();
      // On this early return the `ComPtr` still owns the storage and frees it. Past it,
      // `release()` passes that reference to the caller.
      if (const HRESULT result = WriteEmbedSource(document, *storage); FAILED(result)) return result;
      medium->pstg = storage.release();
      medium->tymed = TYMED_ISTORAGE;
    }
    return medium->tymed == TYMED_NULL ? DV_E_FORMATETC : S_OK;
  });
}

STDMETHODIMP OleServerObject::GetDataHere(FORMATETC* format, STGMEDIUM* medium) {
  if (!AsksFor(*format, EmbedSourceFormat())) return DV_E_FORMATETC;
  // Here the caller brings the storage to write into, so only the embed source can be had this
  // way.
  if (medium->tymed != TYMED_ISTORAGE || !medium->pstg) return DV_E_TYMED;
  return WithDocument([&](COleServerDoc& document) { return WriteEmbedSource(document, *medium->pstg); });
}

STDMETHODIMP OleServerObject::QueryGetData(FORMATETC* format) {
  return AsksFor(*format, kPictureFormat) || AsksFor(*format, EmbedSourceFormat()) ? S_OK : DV_E_FORMATETC;
}

STDMETHODIMP OleServerObject::GetCanonicalFormatEtc(FORMATETC*, FORMATETC* canonical) {
  // Neither format depends on a target device, so all devices share one rendering.
  canonical->ptd = nullptr;
  return DATA_S_SAMEFORMATETC;
}

STDMETHODIMP OleServerObject::EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) {
  *formats = nullptr;
  if (direction != DATADIR_GET) return E_NOTIMPL;
  return GuardedComCall([&] {
    *formats = FormatList::Create({EmbedSourceFormat(), kPictureFormat}).release();
    return S_OK;
  });
}

STDMETHODIMP OleServerObject::DAdvise(FORMATETC* format, DWORD flags, IAdviseSink* sink, DWORD* connection) {
  // The holder is made for the first sink, so the other two methods must cope with there being
  // none.
  if (!data_sinks_ && FAILED(CreateDataAdviseHolder(data_sinks_.put()))) return E_OUTOFMEMORY;
  return data_sinks_->Advise(this, format, flags, sink, connection);
}

STDMETHODIMP OleServerObject::DUnadvise(DWORD connection) {
  return data_sinks_ ? data_sinks_->Unadvise(connection) : OLE_E_NOCONNECTION;
}

STDMETHODIMP OleServerObject::EnumDAdvise(IEnumSTATDATA** connections) {
  *connections = nullptr;
  // Success with a null enumerator says that there are no connections.
  return data_sinks_ ? data_sinks_->EnumAdvise(connections) : S_OK;
}
