/*
 * Plays the container for one embedded OLE object, with a frame window and a child page that fills
 * what the object's borders leave of it. Embed creates the object, gives it a storage and connects
 * it to this site; it must have succeeded before a verb, the extent or a drawing is asked for. The
 * object reaches the frame through Frame, which passes requests on to the container. The object's
 * place is shared state: DoVerb and GetWindowContext hand it out, and OnPosRectChange replaces it.
 */
#include "peers/ole_container/ole_container.h"

namespace {

constexpr FORMATETC kPictureFormat{CF_METAFILEPICT, nullptr, DVASPECT_CONTENT, -1, TYMED_MFPICT};

HWND CreatePlainWindow(DWORD style, HWND parent) {
  WNDCLASS description{};
  description.lpfnWndProc = DefWindowProc;
  description.hbrBackground = GetSysColorBrush(COLOR_INFOBK);
  description.lpszClassName = "Container";
  // The second window finds the class registered already, so this call fails then and the existing
  // class serves.
  RegisterClass(&description);
  return CreateWindow("Container", "Container", style | WS_VISIBLE | WS_CLIPCHILDREN, 10, 10, 760, 520, parent, nullptr,
                      nullptr, nullptr);
}

CRect ClientRectOf(HWND window) {
  CRect rect;
  GetClientRect(window, &rect);
  return rect;
}

}  // namespace

// The object's view of the frame window. It holds a reference to the container, which therefore
// lives at least as long as the object keeps the frame.
class OleContainer::Frame : public ComObject<IOleInPlaceFrame> {
 public:
  explicit Frame(OleContainer& container) : container_(&container) {}

  STDMETHODIMP GetWindow(HWND* window) override { return *window = container_->frame(), S_OK; }
  STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP GetBorder(RECT* room) override { return *room = ClientRectOf(container_->frame()), S_OK; }
  STDMETHODIMP RequestBorderSpace(const RECT*) override {
    // A test can refuse room for toolbars by clearing lends_border.
    return container_->lends_border ? S_OK : INPLACE_E_NOTOOLSPACE;
  }
  STDMETHODIMP SetBorderSpace(const RECT* widths) override {
    // Null means that the object wants no border, so the page gets the whole frame back.
    container_->LendBorder(widths ? CRect(*widths) : CRect());
    return S_OK;
  }
  STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject* object, LPCOLESTR) override {
    container_->active_object = ComPtr(object);
    return S_OK;
  }
  STDMETHODIMP InsertMenus(HMENU, OLEMENUGROUPWIDTHS*) override { return S_OK; }
  STDMETHODIMP SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
  STDMETHODIMP RemoveMenus(HMENU) override { return S_OK; }
  STDMETHODIMP SetStatusText(LPCOLESTR) override { return S_OK; }
  STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }
  STDMETHODIMP TranslateAccelerator(MSG*, WORD) override { return S_FALSE; }

 private:
  ComPtr<OleContainer> container_;
};

OleContainer::OleContainer()
    : frame_(CreatePlainWindow(WS_OVERLAPPEDWINDOW, nullptr)), page_(CreatePlainWindow(WS_CHILD, frame_)) {
  LendBorder({});
}

// Takes the widths off each side of the frame's client area. With an area of 700 by 400 and widths
// of 10 on the left and 30 at the top, the page moves to (10, 30) and measures 690 by 370.
void OleContainer::LendBorder(const CRect& widths) {
  border = widths;
  const CRect room = ClientRectOf(frame_);
  MoveWindow(page_, widths.left, widths.top, room.right - widths.left - widths.right,
             room.bottom - widths.top - widths.bottom, TRUE);
}

HRESULT OleContainer::Embed(const CLSID& class_id, ComPtr<IStorage> storage, bool is_new) {
  // Kept beyond this call, because SaveObject writes to the same storage.
  storage_ = std::move(storage);
  closed = false;
  HRESULT result = CoCreateInstance(class_id, nullptr, CLSCTX_INPROC_SERVER, IID_IOleObject, object_.put_void());
  if (FAILED(result)) return result;
  const auto persistent = object_.Query<IPersistStorage>();
  // The object needs its storage, empty or filled, before it can be used, so this comes ahead of
  // the site and the notifications.
  result = is_new ? persistent->InitNew(storage_) : persistent->Load(storage_);
  if (FAILED(result)) return result;

  DWORD connection;
  FORMATETC picture = kPictureFormat;
  object_->SetClientSite(this);
  object_->SetHostNames(L"Container", L"Letter");
  object_->Advise(this, &connection);
  return object_.Query<IDataObject>()->DAdvise(&picture, 0, this, &connection);
}

HRESULT OleContainer::DoVerb(LONG verb) {
  SetForegroundWindow(frame_);
  return object_->DoVerb(verb, nullptr, this, 0, page_, &position);
}

CSize OleContainer::GetExtent() const {
  CSize extent;
  object_->GetExtent(DVASPECT_CONTENT, &extent);
  return extent;
}

Picture OleContainer::DrawObject(CSize size) const {
  Picture picture(size);
  FORMATETC format = kPictureFormat;
  STGMEDIUM medium;
  // If the object cannot deliver a metafile, the picture is returned without it.
  if (FAILED(object_.Query<IDataObject>()->GetData(&format, &medium))) return picture;
  const auto* content = static_cast<const METAFILEPICT*>(GlobalLock(medium.hMetaFilePict));
  {
    // The inner block restores the device context before the picture is handed on. The mapping
    // mode has to be set before the viewport, because modes such as MM_TEXT ignore its extents.
    const SaveDCScope state(picture.dc());
    SetMapMode(picture.dc(), content->mm);
    SetViewportExtEx(picture.dc(), size.cx, size.cy, nullptr);
    PlayMetaFile(picture.dc(), content->hMF);
  }
  GlobalUnlock(medium.hMetaFilePict);
  ReleaseStgMedium(&medium);
  return picture;
}

STDMETHODIMP OleContainer::SaveObject() {
  // Both a wanted failure and a missing object are reported as a full medium.
  if (fails_to_save || !object_) return STG_E_MEDIUMFULL;
  const auto persistent = object_.Query<IPersistStorage>();
  const HRESULT result = OleSave(persistent, storage_, TRUE);
  // Takes the object out of the state in which it may not write to its storage. Null tells it to
  // go on with the storage it has.
  persistent->SaveCompleted(nullptr);
  return result;
}

STDMETHODIMP OleContainer::GetWindow(HWND* window) {
  *window = page_;
  return S_OK;
}

// The new frame object is released into the caller's hands, who then owns that reference. There is
// no document window between frame and page, hence the null.
STDMETHODIMP OleContainer::GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, RECT* place,
                                            RECT* clip, OLEINPLACEFRAMEINFO* info) {
  *frame = ComPtr<IOleInPlaceFrame>(new Frame(*this)).release();
  *document = nullptr;
  *place = position;
  *clip = ClientRectOf(page_);
  info->hwndFrame = frame_;
  return S_OK;
}

STDMETHODIMP OleContainer::OnUIDeactivate(BOOL) {
  LendBorder({});
  return Note(ui_active, false);
}

// Grants whatever rectangle the object asks for and tells it so through SetObjectRects, clipped to
// the page; the object does not move until it hears that.
STDMETHODIMP OleContainer::OnPosRectChange(const RECT* wanted) {
  position = *wanted;
  const CRect clip = ClientRectOf(page_);
  return object_.Query<IOleInPlaceObject>()->SetObjectRects(&position, &clip);
}
