#pragma once

#include <ole2.h>

#include "framework/base/object.h"
#include "framework/ole/com_object.h"
#include "framework/ole/ole_client_item.h"

// The container's end of the conversation with an item's server. The server may hold on to it after the item has gone.
class OleClientSite : public ComObject<IOleClientSite, IAdviseSink, IOleInPlaceSite> {
 public:
  explicit OleClientSite(COleClientItem& item) : item_(&item) {}

  // IOleClientSite
  STDMETHODIMP SaveObject() override;
  STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** moniker) override;
  STDMETHODIMP GetContainer(IOleContainer** container) override;
  STDMETHODIMP ShowObject() override { return S_OK; }
  STDMETHODIMP OnShowWindow(BOOL shown) override;
  STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }

  // IAdviseSink
  STDMETHODIMP_(void) OnDataChange(FORMATETC*, STGMEDIUM*) override {}
  STDMETHODIMP_(void) OnViewChange(DWORD aspect, LONG) override;
  STDMETHODIMP_(void) OnRename(IMoniker*) override;
  STDMETHODIMP_(void) OnSave() override;
  STDMETHODIMP_(void) OnClose() override;

  // IOleInPlaceSite
  STDMETHODIMP GetWindow(HWND* window) override;
  STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP CanInPlaceActivate() override;
  STDMETHODIMP OnInPlaceActivate() override;
  STDMETHODIMP OnUIActivate() override;
  STDMETHODIMP GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document_window, RECT* position,
                                RECT* clip, OLEINPLACEFRAMEINFO* frame_info) override;
  STDMETHODIMP Scroll(SIZE distance) override;
  STDMETHODIMP OnUIDeactivate(BOOL undoable) override;
  STDMETHODIMP OnInPlaceDeactivate() override;
  STDMETHODIMP DiscardUndoState() override { return S_OK; }
  STDMETHODIMP DeactivateAndUndo() override;
  STDMETHODIMP OnPosRectChange(const RECT* position) override;

 private:
  void* FindInterface(REFIID id) override;

  // Hands a call to the item, if that is still there. An answer of false becomes `on_refusal`.
  template <class Call>
  HRESULT Forward(Call call, HRESULT on_refusal = E_FAIL);
  HRESULT EnterState(COleClientItem::State state);
  void Notify(COleClientItem::Notification notification, DWORD parameter = 0);

  Watched<COleClientItem> item_;
};
