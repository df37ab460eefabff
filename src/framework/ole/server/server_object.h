#pragma once

#include <ole2.h>

#include "framework/base/library_call.h"
#include "framework/base/object.h"
#include "framework/io/storage.h"
#include "framework/ole/com_object.h"
#include "framework/ole/ole_server_doc.h"

// A document as its container knows it. The container may hold on to it after the document has closed; an embedded
// document closes at the latest when the container lets go.
class OleServerObject : public ComObject<IOleObject, IOleInPlaceObject, IPersistStorage, IPersistFile, IDataObject>,
                        public CObject {
 public:
  explicit OleServerObject(COleServerDoc& document) : document_(&document) {}
  ~OleServerObject() override;

  // What the document has to tell the container.
  void NotifyChanged();
  void NotifyShown(bool shown);
  void NotifyClosing();
  bool SaveToContainer();

  // IOleObject
  STDMETHODIMP SetClientSite(IOleClientSite* site) override;
  STDMETHODIMP GetClientSite(IOleClientSite** site) override;
  STDMETHODIMP SetHostNames(LPCOLESTR host, LPCOLESTR object) override;
  STDMETHODIMP Close(DWORD save_option) override;
  STDMETHODIMP SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
  STDMETHODIMP GetMoniker(DWORD assign, DWORD which, IMoniker** moniker) override;
  STDMETHODIMP InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
  STDMETHODIMP GetClipboardData(DWORD, IDataObject** data) override;
  STDMETHODIMP DoVerb(LONG verb, MSG*, IOleClientSite* active_site, LONG, HWND, const RECT*) override;
  STDMETHODIMP EnumVerbs(IEnumOLEVERB** verbs) override;
  STDMETHODIMP Update() override;
  STDMETHODIMP IsUpToDate() override { return S_OK; }
  STDMETHODIMP GetUserClassID(CLSID* class_id) override { return GetClassID(class_id); }
  STDMETHODIMP GetUserType(DWORD, LPOLESTR* name) override;
  STDMETHODIMP SetExtent(DWORD, SIZEL*) override { return E_FAIL; }  // The container scales the picture instead.
  STDMETHODIMP GetExtent(DWORD aspect, SIZEL* size) override;
  STDMETHODIMP Advise(IAdviseSink* sink, DWORD* connection) override;
  STDMETHODIMP Unadvise(DWORD connection) override;
  STDMETHODIMP EnumAdvise(IEnumSTATDATA** connections) override;
  STDMETHODIMP GetMiscStatus(DWORD, DWORD* status) override;
  STDMETHODIMP SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }

  // IOleInPlaceObject
  STDMETHODIMP GetWindow(HWND* window) override;
  STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP InPlaceDeactivate() override;
  STDMETHODIMP UIDeactivate() override;
  STDMETHODIMP SetObjectRects(const RECT* position, const RECT* clip) override;
  STDMETHODIMP ReactivateAndUndo() override { return INPLACE_E_NOTUNDOABLE; }

  // IPersistStorage
  STDMETHODIMP GetClassID(CLSID* class_id) override;
  STDMETHODIMP IsDirty() override;
  STDMETHODIMP InitNew(IStorage* storage) override;
  STDMETHODIMP Load(IStorage* storage) override;
  STDMETHODIMP Save(IStorage* storage, BOOL same_as_load) override;
  STDMETHODIMP SaveCompleted(IStorage* new_storage) override;
  STDMETHODIMP HandsOffStorage() override;

  // IPersistFile, by which a link opens its source.
  STDMETHODIMP Load(LPCOLESTR path, DWORD) override;
  STDMETHODIMP Save(LPCOLESTR path, BOOL remember) override;
  STDMETHODIMP SaveCompleted(LPCOLESTR) override { return S_OK; }
  STDMETHODIMP GetCurFile(LPOLESTR* path) override;

  // IDataObject
  STDMETHODIMP GetData(FORMATETC* format, STGMEDIUM* medium) override;
  STDMETHODIMP GetDataHere(FORMATETC* format, STGMEDIUM* medium) override;
  STDMETHODIMP QueryGetData(FORMATETC* format) override;
  STDMETHODIMP GetCanonicalFormatEtc(FORMATETC*, FORMATETC* canonical) override;
  STDMETHODIMP SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) override;
  STDMETHODIMP DAdvise(FORMATETC* format, DWORD flags, IAdviseSink* sink, DWORD* connection) override;
  STDMETHODIMP DUnadvise(DWORD connection) override;
  STDMETHODIMP EnumDAdvise(IEnumSTATDATA** connections) override;

 private:
  void* FindInterface(REFIID id) override;

  // Hands a call to the document, if that is still there. The call answers an HRESULT, or nothing for success.
  template <class Call>
  HRESULT WithDocument(Call call);

  HRESULT Show(COleServerDoc& document, LONG verb, IOleClientSite* site);
  HRESULT WriteEmbedSource(COleServerDoc& document, IStorage& storage);
  static HRESULT HandOut(const std::string& text, LPOLESTR* copy);

  Watched<COleServerDoc> document_;
  ComPtr<IOleClientSite> site_;
  ComPtr<IOleAdviseHolder> object_sinks_;
  ComPtr<IDataAdviseHolder> data_sinks_;
  bool changed_ = false;  // Since the container last saved the document where it works.
  bool saved_elsewhere_ = false;
  bool discarding_ = false;
  bool shown_ = false;  // In a window of its own.
};

template <class Call>
HRESULT OleServerObject::WithDocument(Call call) {
  const ComPtr<IOleObject> self(this);
  return GuardedComCall([&]() -> HRESULT {
    if (!document_) return CO_E_OBJNOTCONNECTED;
    if constexpr (std::is_void_v<std::invoke_result_t<Call, COleServerDoc&>>) {
      return call(*document_), S_OK;
    } else {
      return call(*document_);
    }
  });
}
