// The container's commands to a document, and the document's news for the container.

#include "framework/ole/server/server_object.h"

#include "framework/base/scope.h"
#include "framework/base/text.h"
#include "framework/documents/document_template.h"
#include "framework/ole/server/ole_in_place_frame.h"
#include "framework/ole/server/ole_server_item.h"

namespace {

constexpr LONG kOpenVerb = 1;  // In the container's menu, after Edit.

}  // namespace

OleServerObject::~OleServerObject() {
  GuardedCall([this] {
    if (COleServerDoc* document = std::exchange(document_, nullptr)) document->OnServerObjectReleased();
  });
}

void* OleServerObject::FindInterface(REFIID id) {
  if (id == IID_IOleWindow) return static_cast<IOleInPlaceObject*>(this);
  if (id == IID_IPersist) return static_cast<IPersistStorage*>(this);
  return ComObject::FindInterface(id);
}

HRESULT OleServerObject::HandOut(const std::string& text, LPOLESTR* copy) {
  const std::wstring wide = ToWide(text);
  *copy = static_cast<LPOLESTR>(CoTaskMemAlloc((wide.size() + 1) * sizeof(OLECHAR)));
  if (!*copy) return E_OUTOFMEMORY;
  std::copy_n(wide.c_str(), wide.size() + 1, *copy);
  return S_OK;
}

void OleServerObject::NotifyChanged() {
  changed_ = true;
  const ComPtr<IOleObject> self(this);
  if (const ComPtr<IDataAdviseHolder> sinks = data_sinks_) sinks->SendOnDataChange(this, 0, 0);
}

void OleServerObject::NotifyShown(bool shown) {
  if (std::exchange(shown_, shown) != shown && site_) site_->OnShowWindow(shown);
}

bool OleServerObject::SaveToContainer() {
  const ComPtr<IOleClientSite> site = site_;
  return site && SUCCEEDED(site->SaveObject());
}

void OleServerObject::NotifyClosing() {
  const ComPtr<IOleObject> self(this);
  if (!discarding_ && IsDirty() == S_OK) SaveToContainer();
  NotifyShown(false);
  if (const auto sinks = std::exchange(data_sinks_, nullptr)) sinks->SendOnDataChange(this, 0, ADVF_DATAONSTOP);
  if (const auto sinks = std::exchange(object_sinks_, nullptr)) sinks->SendOnClose();
  document_ = nullptr;
  site_.reset();
  CoDisconnectObject(self, 0);
}

STDMETHODIMP OleServerObject::SetClientSite(IOleClientSite* site) {
  site_ = ComPtr<IOleClientSite>(site);
  return S_OK;
}

STDMETHODIMP OleServerObject::GetClientSite(IOleClientSite** site) {
  *site = ComPtr(site_).release();
  return S_OK;
}

STDMETHODIMP OleServerObject::SetHostNames(LPCOLESTR host, LPCOLESTR object) {
  return WithDocument([&](COleServerDoc& document) {
    document.OnSetHostNames(ToNarrow(host ? host : L""), ToNarrow(object ? object : L""));
  });
}

STDMETHODIMP OleServerObject::Close(DWORD save_option) {
  if (!document_) return S_OK;
  return WithDocument([&](COleServerDoc& document) {
    if (document.IsInPlaceActive()) document.OnDeactivate();
    // A document whose changes the container could not take stays open.
    const bool keep_changes = save_option != OLECLOSE_NOSAVE && site_ && IsDirty() == S_OK;
    if (keep_changes && !SaveToContainer()) return E_FAIL;
    const ScopedValue scope(discarding_, true);
    if (document_) document.OnCloseDocument();
    return document_ ? OLE_E_PROMPTSAVECANCELLED : S_OK;
  });
}

STDMETHODIMP OleServerObject::GetMoniker(DWORD assign, DWORD which, IMoniker** moniker) {
  *moniker = nullptr;
  return WithDocument([&](COleServerDoc& document) {
    if (site_) return site_->GetMoniker(assign, which, moniker);
    return document.GetPathName().empty() ? E_FAIL : CreateFileMoniker(ToWide(document.GetPathName()).c_str(), moniker);
  });
}

STDMETHODIMP OleServerObject::GetClipboardData(DWORD, IDataObject** data) {
  *data = nullptr;
  return E_NOTIMPL;
}

STDMETHODIMP OleServerObject::DoVerb(LONG verb, MSG*, IOleClientSite* active_site, LONG, HWND, const RECT*) {
  return WithDocument([&](COleServerDoc& document) {
    const ComPtr<IOleClientSite> site(site_ ? site_.get() : active_site);
    switch (verb) {
      case OLEIVERB_HIDE:
        if (document.IsInPlaceActive()) document.OnDeactivate();
        document.OnShowDocument(false);
        return S_OK;
      case OLEIVERB_INPLACEACTIVATE:
      case OLEIVERB_UIACTIVATE:
        return site && !shown_ && document.ActivateInPlace(*site, verb == OLEIVERB_UIACTIVATE) ? S_OK : E_FAIL;
      case OLEIVERB_PRIMARY:
      case OLEIVERB_SHOW:
      case OLEIVERB_OPEN:
      case kOpenVerb:
        return Show(document, verb, site);
      default:
        if (verb < 0) return E_NOTIMPL;
        Show(document, OLEIVERB_PRIMARY, site);
        return OLEOBJ_S_INVALIDVERB;
    }
  });
}

// In place where that is wanted and possible, else in the document's own window.
HRESULT OleServerObject::Show(COleServerDoc& document, LONG verb, IOleClientSite* site) {
  if (site) site->ShowObject();
  const bool in_place = site && !shown_ && document.IsEmbedded() && verb != OLEIVERB_OPEN && verb != kOpenVerb;
  if (in_place && document.ActivateInPlace(*site, true)) return S_OK;
  if (!document_) return E_FAIL;
  if (document.IsInPlaceActive()) document.OnDeactivate();
  document.OnShowDocument(true);
  return S_OK;
}

STDMETHODIMP OleServerObject::EnumVerbs(IEnumOLEVERB** verbs) {
  *verbs = nullptr;
  return OLE_S_USEREG;
}

STDMETHODIMP OleServerObject::Update() {
  return WithDocument([](COleServerDoc& document) { document.UpdateAllItems(); });
}

STDMETHODIMP OleServerObject::GetUserType(DWORD, LPOLESTR* name) {
  *name = nullptr;
  return WithDocument([&](COleServerDoc& document) {
    const CDocTemplate* kind = document.GetDocTemplate();
    return kind ? HandOut(kind->GetDocString(CDocTemplate::DocString::RegFileTypeName), name) : OLE_S_USEREG;
  });
}

STDMETHODIMP OleServerObject::GetExtent(DWORD aspect, SIZEL* size) {
  return WithDocument([&](COleServerDoc& document) {
    const std::optional<CSize> extent = document.GetEmbeddedItem()->OnGetExtent(static_cast<DVASPECT>(aspect));
    *size = extent.value_or(CSize());
    return extent ? S_OK : E_FAIL;
  });
}

STDMETHODIMP OleServerObject::Advise(IAdviseSink* sink, DWORD* connection) {
  if (!object_sinks_ && FAILED(CreateOleAdviseHolder(object_sinks_.put()))) return E_OUTOFMEMORY;
  return object_sinks_->Advise(sink, connection);
}

STDMETHODIMP OleServerObject::Unadvise(DWORD connection) {
  return object_sinks_ ? object_sinks_->Unadvise(connection) : OLE_E_NOCONNECTION;
}

STDMETHODIMP OleServerObject::EnumAdvise(IEnumSTATDATA** connections) {
  *connections = nullptr;
  return object_sinks_ ? object_sinks_->EnumAdvise(connections) : S_OK;
}

STDMETHODIMP OleServerObject::GetMiscStatus(DWORD, DWORD* status) {
  *status = OLEMISC_CANTLINKINSIDE;
  return S_OK;
}

STDMETHODIMP OleServerObject::GetWindow(HWND* window) {
  const COleIPFrameWnd* frame = document_ ? document_->GetInPlaceFrame() : nullptr;
  *window = frame ? frame->hwnd() : nullptr;
  return *window ? S_OK : E_FAIL;
}

STDMETHODIMP OleServerObject::InPlaceDeactivate() {
  return WithDocument([](COleServerDoc& document) {
    if (document.IsInPlaceActive()) document.OnDeactivate();
  });
}

STDMETHODIMP OleServerObject::UIDeactivate() {
  return WithDocument([](COleServerDoc& document) { document.DeactivateUI(); });
}

STDMETHODIMP OleServerObject::SetObjectRects(const RECT* position, const RECT* clip) {
  if (!position) return E_INVALIDARG;
  return WithDocument([&](COleServerDoc& document) { document.OnSetItemRects(*position, clip ? *clip : *position); });
}
