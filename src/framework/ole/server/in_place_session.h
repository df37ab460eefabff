#pragma once

#include <ole2.h>

#include "framework/base/geometry.h"
#include "framework/base/object.h"
#include "framework/io/storage.h"
#include "framework/ole/com_object.h"

class COleIPFrameWnd;
class COleServerDoc;

// One stay of a document in its container's window, from activation to deactivation: the steps that the container
// expects, in their order, and the object to which it reports what happens to its windows. The document brings no
// menus, so the container keeps its own.
class OleInPlaceSession : public ComObject<IOleInPlaceActiveObject> {
 public:
  OleInPlaceSession(COleServerDoc& document, ComPtr<IOleInPlaceSite> site);

  // Puts the document's window into the container's. `End` must follow, also after a failure.
  bool Begin();
  void End();

  // The toolbars and the focus.
  bool ActivateUI();
  void DeactivateUI();

  void RequestPositionChange(const CRect& position) { site_->OnPosRectChange(&position); }

  // IOleInPlaceActiveObject
  STDMETHODIMP GetWindow(HWND* window) override;
  STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP TranslateAccelerator(MSG*) override { return S_FALSE; }  // Our windows do that when the key arrives.
  STDMETHODIMP OnFrameWindowActivate(BOOL activate) override;
  STDMETHODIMP OnDocWindowActivate(BOOL activate) override;
  STDMETHODIMP ResizeBorder(const RECT*, IOleInPlaceUIWindow*, BOOL is_frame) override;
  STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }

 private:
  void* FindInterface(REFIID id) override;
  void ShowTools(bool show);
  // Runs a call of the container's, unless the stay is over.
  template <class Call>
  HRESULT WhileActive(Call call);

  Watched<COleServerDoc> document_;
  Watched<COleIPFrameWnd> frame_;
  ComPtr<IOleInPlaceSite> site_;
  ComPtr<IOleInPlaceFrame> container_frame_;
  ComPtr<IOleInPlaceUIWindow> container_document_;  // Null when the container has only the one window.
  bool announced_ = false;
  bool ui_active_ = false;
};
