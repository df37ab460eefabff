/*
 * Receives the calls that a server makes on its container and passes them to the COleClientItem
 * behind the site. Nearly all go through Forward, which copes with a missing item and keeps
 * exceptions from crossing into COM. Activation calls become item states through EnterState, while
 * changes, saves, renames and closing become notifications through Notify. For activation in
 * place, GetWindowContext hands the server an InPlaceFrame, which declines toolbar space and
 * accepts menu and status calls without acting on them.
 */
#include "framework/ole/ole_client_site.h"

#include "framework/base/library_call.h"
#include "framework/documents/view.h"
#include "framework/windows/later_functions.h"

namespace {

using Notification = COleClientItem::Notification;
using State = COleClientItem::State;

// The frame that an item active in place is told of. The window around a form may be another program's, so the server
// is given no room for toolbars and no menus.
class InPlaceFrame : public ComObject<IOleInPlaceFrame> {
 public:
  explicit InPlaceFrame(HWND window) : window_(window) {}

  STDMETHODIMP GetWindow(HWND* window) override {
    *window = window_;
    return S_OK;
  }
  STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP GetBorder(RECT*) override { return INPLACE_E_NOTOOLSPACE; }
  STDMETHODIMP RequestBorderSpace(LPCBORDERWIDTHS) override { return INPLACE_E_NOTOOLSPACE; }
  // This and the calls below that answer S_OK do nothing, but a failure could make the server give
  // up its activation.
  STDMETHODIMP SetBorderSpace(LPCBORDERWIDTHS) override { return S_OK; }
  STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) override { return S_OK; }
  STDMETHODIMP InsertMenus(HMENU, OLEMENUGROUPWIDTHS*) override { return S_OK; }
  STDMETHODIMP SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
  STDMETHODIMP RemoveMenus(HMENU) override { return S_OK; }
  STDMETHODIMP SetStatusText(LPCOLESTR) override { return S_OK; }
  STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }
  // S_FALSE says that the key was not used here, so the server goes on handling it.
  STDMETHODIMP TranslateAccelerator(MSG*, WORD) override { return S_FALSE; }

 private:
  void* FindInterface(REFIID id) override {
    // ComObject knows just IUnknown and IOleInPlaceFrame. The two interfaces named here are bases
    // of IOleInPlaceFrame in a single line, so the pointer given for IUnknown serves them too.
    return ComObject::FindInterface(id == IID_IOleWindow || id == IID_IOleInPlaceUIWindow ? IID_IUnknown : id);
  }

  HWND window_;
};

}  // namespace

void* OleClientSite::FindInterface(REFIID id) {
  // IOleInPlaceSite derives from IOleWindow, so its pointer answers for both.
  return ComObject::FindInterface(id == IID_IOleWindow ? IID_IOleInPlaceSite : id);
}

template <class Call>
HRESULT OleClientSite::Forward(Call call, HRESULT on_refusal) {
  // The server may hold its reference to the site for longer than the item exists.
  if (!item_) return E_UNEXPECTED;
  // `call` answers whether the item agreed: true gives S_OK, false gives `on_refusal`, and an
  // exception gives the failure code of GuardedComCall.
  return GuardedComCall([&] { return call(*item_) ? S_OK : on_refusal; });
}

HRESULT OleClientSite::EnterState(State state) {
  // SetState returns nothing, so the comma supplies the true that Forward expects.
  return Forward([&](COleClientItem& item) { return item.SetState(state), true; });
}

void OleClientSite::Notify(Notification notification, DWORD parameter) {
  // The result is dropped, because the sink methods that call this return void and have no way to
  // pass it on.
  Forward([&](COleClientItem& item) { return item.OnChange(notification, parameter), true; });
}

STDMETHODIMP OleClientSite::SaveObject() {
  return Forward([](COleClientItem& item) { return item.SaveObject(); });
}

STDMETHODIMP OleClientSite::GetMoniker(DWORD, DWORD, IMoniker** moniker) {
  *moniker = nullptr;
  return E_NOTIMPL;
}

STDMETHODIMP OleClientSite::GetContainer(IOleContainer** container) {
  *container = nullptr;
  return E_NOINTERFACE;
}

// Showing means that the server has opened its own window; hiding it brings the item back to
// Loaded.
STDMETHODIMP OleClientSite::OnShowWindow(BOOL shown) { return EnterState(shown ? State::Open : State::Loaded); }

STDMETHODIMP_(void) OleClientSite::OnViewChange(DWORD aspect, LONG) { Notify(Notification::Changed, aspect); }

STDMETHODIMP_(void) OleClientSite::OnRename(IMoniker*) { Notify(Notification::Renamed); }

STDMETHODIMP_(void) OleClientSite::OnSave() { Notify(Notification::Saved); }

STDMETHODIMP_(void) OleClientSite::OnClose() {
  // The state comes first, so whoever handles Closed already finds the item Loaded.
  EnterState(State::Loaded);
  Notify(Notification::Closed);
}

STDMETHODIMP OleClientSite::GetWindow(HWND* window) {
  // Without an item or an active view the answer is a null window and E_FAIL, which
  // GetWindowContext relies on.
  const CView* view = item_ ? item_->GetActiveView() : nullptr;
  *window = view ? view->hwnd() : nullptr;
  return *window ? S_OK : E_FAIL;
}

STDMETHODIMP OleClientSite::CanInPlaceActivate() {
  // S_FALSE is a polite no: the server then opens its own window instead of treating the call as
  // failed.
  return Forward([](COleClientItem& item) { return item.CanActivate(); }, S_FALSE);
}

STDMETHODIMP OleClientSite::OnInPlaceActivate() { return EnterState(State::Active); }

STDMETHODIMP OleClientSite::OnUIActivate() { return EnterState(State::ActiveWithUI); }

STDMETHODIMP OleClientSite::GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document_window,
                                             RECT* position, RECT* clip, OLEINPLACEFRAMEINFO* frame_info) {
  *frame = nullptr;
  *document_window = nullptr;
  return Forward([&](COleClientItem& item) {
    HWND view;
    // Refusing here leaves both interface pointers null, as they were set above.
    if (FAILED(GetWindow(&view))) return false;
    *position = item.OnGetItemPosition();
    // The frame information is filled before the frame is made, since InPlaceFrame takes its
    // window from hwndFrame. The server's own `cb` is carried over, and release() passes the
    // frame's one reference to the server.
    GetClientRect(view, clip);
    *frame_info = {frame_info->cb, FALSE, GetRootWindow(view), nullptr, 0};
    *frame = ComPtr<IOleInPlaceFrame>(new InPlaceFrame(frame_info->hwndFrame)).release();
    return true;
  });
}

STDMETHODIMP OleClientSite::Scroll(SIZE distance) {
  return Forward([&](COleClientItem& item) { return item.OnScrollBy(distance); }, S_FALSE);
}

STDMETHODIMP OleClientSite::OnUIDeactivate(BOOL undoable) {
  // The item is still active in place after this: OnDeactivateUI, unless overridden, goes back to
  // Active and returns the focus to the view.
  return Forward([&](COleClientItem& item) { return item.OnDeactivateUI(undoable), true; });
}

// SetState reports real changes only, so the Loaded that COleClientItem::Deactivate sets after
// this call causes no second notification.
STDMETHODIMP OleClientSite::OnInPlaceDeactivate() { return EnterState(State::Loaded); }

STDMETHODIMP OleClientSite::DeactivateAndUndo() {
  // Nothing is undone; the item is just deactivated.
  return Forward([](COleClientItem& item) { return item.Deactivate(), true; });
}

// A server moves its window only when it is told the new position, so refusing takes no more than saying nothing.
STDMETHODIMP OleClientSite::OnPosRectChange(const RECT* position) {
  return Forward([&](COleClientItem& item) { return item.OnChangeItemPosition(*position); }, S_OK);
}
