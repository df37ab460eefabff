#pragma once

#include <ole2.h>

#include "browser/picture.h"
#include "framework/base/handle.h"
#include "framework/io/storage.h"
#include "framework/ole/com_object.h"

// Another program's document with one embedded object: a frame window that lends its edges to the object's toolbars,
// and inside it a page on which the object lies. It knows the object only through the OLE interfaces.
class OleContainer : public ComObject<IOleClientSite, IOleInPlaceSite, IAdviseSink> {
 public:
  OleContainer();

  // Creates an object of the class and has it load the storage or, if `is_new`, start afresh in it.
  HRESULT Embed(const CLSID& class_id, ComPtr<IStorage> storage, bool is_new = false);
  HRESULT DoVerb(LONG verb);
  // Lets go of the object without closing it.
  void Drop() { object_.reset(); }
  void DestroyWindows() { frame_.reset(); }

  const ComPtr<IOleObject>& object() const { return object_; }
  HWND frame() const { return frame_; }
  HWND page() const { return page_; }
  CSize GetExtent() const;
  Picture DrawObject(CSize size) const;  // From its metafile.

  // What the container allows, and what it has been told.
  bool allows_in_place = true;
  bool lends_border = true;
  bool fails_to_save = false;
  CRect position{20, 20, 420, 220};
  CRect border;
  bool in_place = false;
  bool ui_active = false;
  bool open = false;
  bool closed = false;
  int changes = 0;
  ComPtr<IOleInPlaceActiveObject> active_object;

  // IOleClientSite
  STDMETHODIMP SaveObject() override;
  STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
  STDMETHODIMP GetContainer(IOleContainer**) override { return E_NOINTERFACE; }
  STDMETHODIMP ShowObject() override { return S_OK; }
  STDMETHODIMP OnShowWindow(BOOL shown) override { return Note(open, shown); }
  STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }

  // IOleInPlaceSite
  STDMETHODIMP GetWindow(HWND* window) override;
  STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP CanInPlaceActivate() override { return allows_in_place ? S_OK : S_FALSE; }
  STDMETHODIMP OnInPlaceActivate() override { return Note(in_place, true); }
  STDMETHODIMP OnUIActivate() override { return Note(ui_active, true); }
  STDMETHODIMP GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, RECT* place, RECT* clip,
                                OLEINPLACEFRAMEINFO* info) override;
  STDMETHODIMP Scroll(SIZE) override { return E_NOTIMPL; }
  STDMETHODIMP OnUIDeactivate(BOOL) override;
  STDMETHODIMP OnInPlaceDeactivate() override { return Note(in_place, false); }
  STDMETHODIMP DiscardUndoState() override { return S_OK; }
  STDMETHODIMP DeactivateAndUndo() override { return E_NOTIMPL; }
  STDMETHODIMP OnPosRectChange(const RECT* wanted) override;

  // IAdviseSink
  STDMETHODIMP_(void) OnDataChange(FORMATETC*, STGMEDIUM*) override { ++changes; }
  STDMETHODIMP_(void) OnViewChange(DWORD, LONG) override {}
  STDMETHODIMP_(void) OnRename(IMoniker*) override {}
  STDMETHODIMP_(void) OnSave() override {}
  STDMETHODIMP_(void) OnClose() override { closed = true; }

 private:
  class Frame;

  static HRESULT Note(bool& state, bool value) { return state = value, S_OK; }
  void LendBorder(const CRect& widths);

  UniqueHandle<HWND, ::DestroyWindow> frame_;
  HWND page_;
  ComPtr<IStorage> storage_;
  ComPtr<IOleObject> object_;
};
