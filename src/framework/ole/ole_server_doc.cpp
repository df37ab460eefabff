/*
 * Lets a document serve as an object in another application's container, embedded or linked.
 * GetServerObject makes the COM object that the container talks to, and the document reports
 * changes, showing and closing through it. For an embedded document the container's storage
 * becomes the root storage, and OnUpdateDocument brings changes back to the container. Editing in
 * place runs in a session from ActivateInPlace to EndInPlaceSession, with a frame that borrows the
 * document's first view. Members are often cleared before the call that ends what they point to,
 * because such calls can come back into the document.
 */
#include "framework/ole/ole_server_doc.h"

#include "framework/base/exception.h"
#include "framework/base/text.h"
#include "framework/documents/document_template.h"
#include "framework/gdi/device_context.h"
#include "framework/ole/server/container_frame.h"
#include "framework/ole/server/in_place_session.h"
#include "framework/ole/server/ole_in_place_frame.h"
#include "framework/ole/server/ole_server_item.h"
#include "framework/ole/server/server_object.h"
#include "resources/framework_ids.h"

namespace {

ComPtr<IRunningObjectTable> GetRunningObjects() {
  // On failure the table stays null, and the callers check for that.
  ComPtr<IRunningObjectTable> table;
  GetRunningObjectTable(0, table.put());
  return table;
}

}  // namespace

COleServerDoc::COleServerDoc() = default;

COleServerDoc::~COleServerDoc() = default;

const MessageMap& COleServerDoc::GetMessageMap() const {
  static const MessageMap map = COleDocument::GetMessageMap().With({
      on::Command(ID_FILE_UPDATE, &COleServerDoc::OnUpdateDocument),
      on::Command(ID_FILE_SAVE_COPY_AS, &COleServerDoc::OnFileSaveCopyAs),
  });
  return map;
}

ComPtr<IUnknown> COleServerDoc::GetServerObject() {
  // Made on the first request; later requests share it until it is released or the document
  // closes.
  if (!server_object_) server_object_ = new OleServerObject(*this);
  return ComPtr<IUnknown>(static_cast<IOleObject*>(server_object_));
}

void COleServerDoc::OnServerObjectReleased() {
  // Cleared first, so that the close below does not notify an object that is going away. Closing
  // may end the document's life, so nothing may follow it here. A document that is not embedded
  // stays open without its object.
  server_object_ = nullptr;
  if (IsEmbedded()) OnCloseDocument();
}

COleServerItem* COleServerDoc::GetEmbeddedItem() {
  if (!embedded_item_) embedded_item_ = OnGetEmbeddedItem();
  return embedded_item_.get();
}

std::optional<CLSID> COleServerDoc::GetServedClass() const {
  return GetDocTemplate() ? GetDocTemplate()->served_class() : std::nullopt;
}

void COleServerDoc::UpdateAllItems() {
  if (server_object_) server_object_->NotifyChanged();
}

bool COleServerDoc::RegisterIfServerAttached(const std::string& path) {
  // The path may be a new one. Without this the document would stay listed under its old name, and
  // the number needed to revoke that entry would be overwritten.
  Revoke();
  // Having no served class or no file name is no failure: there is nothing to register.
  if (!GetServedClass() || path.empty()) return true;
  const ComPtr<IRunningObjectTable> table = GetRunningObjects();
  // The flag has the table hold a strong reference to the server object, so the entry keeps it
  // alive until Revoke. A name that is already registered still counts as success, since COM
  // reports it with a success code.
  ComPtr<IMoniker> name;
  return table && SUCCEEDED(CreateFileMoniker(ToWide(path).c_str(), name.put())) &&
         SUCCEEDED(table->Register(ROTFLAGS_REGISTRATIONKEEPSALIVE, GetServerObject(), name, &running_registration_));
}

void COleServerDoc::Revoke() {
  // Zero means not registered. The number is cleared before the table drops its reference, so a
  // second or nested call does nothing.
  const DWORD registration = std::exchange(running_registration_, 0);
  if (const ComPtr<IRunningObjectTable> table = registration ? GetRunningObjects() : nullptr)
    table->Revoke(registration);
}

void COleServerDoc::OnNewEmbedding(IStorage& storage) {
  DeleteContents();
  SetRootStorage(ComPtr<IStorage>(&storage));
  SetEmbedded(true);
  SetModifiedFlag();  // The container has nothing of it yet.
}

void COleServerDoc::OnOpenEmbedding(IStorage& storage) {
  // The storage must be in place before OnOpenDocument, which loads from the present root storage
  // when the path is empty.
  SetRootStorage(ComPtr<IStorage>(&storage));
  SetEmbedded(true);
  // OnOpenDocument has already reported the failure and returned false; the exception passes it on
  // to the caller.
  if (!OnOpenDocument({})) throw CUserException();
}

// The container says afterwards whether the document is to work in that storage.
void COleServerDoc::OnSaveEmbedding(IStorage& storage) { SaveToStorage(&storage, true); }

bool COleServerDoc::OnUpdateDocument() {
  if (!IsEmbedded() || !IsModified()) return true;
  // With a server object the saving goes through the container. Without one, the empty path saves
  // into the storage that the document already has.
  return server_object_ ? server_object_->SaveToContainer() : OnSaveDocument({});
}

bool COleServerDoc::SaveForLink(const std::string& path, bool as_copy) {
  return as_copy ? SaveCopyAs(path) : DoSave(path);
}

bool COleServerDoc::SaveModified() {
  // An embedded document is part of its container's, whose user is asked there.
  return IsEmbedded() ? OnUpdateDocument() : COleDocument::SaveModified();
}

void COleServerDoc::OnCloseDocument() {
  // Held from the start, because the steps below can release references from outside while the
  // document is still in use. Editing in place ends first, while the server object and the root
  // storage are still there.
  const LibraryCall call;
  if (IsInPlaceActive()) OnDeactivate();
  // Taken out before the notice, so that a nested close finds null and does not send it twice.
  if (OleServerObject* object = std::exchange(server_object_, nullptr)) object->NotifyClosing();
  // Drops the table's reference to the server object before the base class closes the document.
  Revoke();
  COleDocument::OnCloseDocument();
}

// The in-place frame is not among the main window's descendants, so the idle update does not reach it by itself.
void COleServerDoc::OnIdle() {
  if (in_place_frame_) in_place_frame_->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
}

void COleServerDoc::OnSetHostNames(const std::string&, const std::string& object) {
  // The container names an embedded document; any other keeps its own title.
  if (IsEmbedded()) SetTitle(object);
}

void COleServerDoc::OnShowDocument(bool show) {
  const CView* view = GetFirstView();
  CFrameWnd* frame = view ? view->GetParentFrame() : nullptr;
  // Without a view in a frame nothing is shown or hidden, and the server object is not told
  // either.
  if (!frame) return;
  if (show) {
    frame->InitialUpdateFrame(this, true);
    frame->GetTopLevelFrame()->ActivateFrame();
  } else {
    frame->ShowWindow(SW_HIDE);
  }
  if (server_object_) server_object_->NotifyShown(show);
}

COleIPFrameWnd* COleServerDoc::GetInPlaceFrame() const { return in_place_frame_; }

HWND COleServerDoc::GetContainerWindow() const {
  const CFrameWnd* container = in_place_frame_ ? in_place_frame_->GetContainerFrameWnd() : nullptr;
  return container ? container->hwnd() : nullptr;
}

COleServerDoc::ZoomFactor COleServerDoc::GetZoomFactor() {
  // Without an in-place frame or an extent the default factor is returned.
  const std::optional<CSize> extent = in_place_frame_ ? GetEmbeddedItem()->OnGetExtent(DVASPECT_CONTENT) : std::nullopt;
  if (!extent) return {};
  const CClientDC screen(nullptr);
  // Pairs the frame's present size with the item's natural size in screen pixels. An extent of
  // 5080 is two inches, which at 96 dots per inch gives 192; in a frame 384 wide the widths are
  // 384 and 192.
  return {in_place_frame_->position().Size(),
          CSize(MulDiv(extent->cx, screen.GetDeviceCaps(LOGPIXELSX), kHimetricPerInch),
                MulDiv(extent->cy, screen.GetDeviceCaps(LOGPIXELSY), kHimetricPerInch))};
}

bool COleServerDoc::ActivateInPlace(IOleClientSite& site, bool with_tools) {
  // The local reference keeps the session alive if a call below leads to EndInPlaceSession, which
  // clears the member. A session that is already running is used again, so a later call can add
  // the tools to it.
  ComPtr<OleInPlaceSession> session = session_;
  if (!session) {
    ComPtr<IOleInPlaceSite> in_place_site = ComPtr<IOleClientSite>(&site).Query<IOleInPlaceSite>();
    if (!in_place_site) return false;
    // Stored before Begin, so that calls that come back to the document meanwhile find the
    // session.
    session = session_ = ComPtr<OleInPlaceSession>(new OleInPlaceSession(*this, std::move(in_place_site)));
    if (!session->Begin()) {
      // A session that did not begin is ended and forgotten, so the next attempt starts with a new
      // one.
      EndInPlaceSession();
      return false;
    }
  }
  return !with_tools || session->ActivateUI();
}

void COleServerDoc::DeactivateUI() {
  if (const ComPtr<OleInPlaceSession> session = session_) session->DeactivateUI();
}

void COleServerDoc::EndInPlaceSession() {
  // The member is emptied before End, so a nested call finds nothing to end, and the local
  // reference holds the session until End returns.
  if (const ComPtr<OleInPlaceSession> session = std::exchange(session_, nullptr)) session->End();
}

void COleServerDoc::OnDeactivate() { EndInPlaceSession(); }

void COleServerDoc::RequestPositionChange(const CRect& position) {
  if (const ComPtr<OleInPlaceSession> session = session_) session->RequestPositionChange(position);
}

COleIPFrameWnd* COleServerDoc::CreateInPlaceFrame(HWND parent) {
  if (!GetDocTemplate() || !GetFirstView()) return nullptr;
  in_place_frame_ = GetDocTemplate()->CreateOleFrame(parent);
  // The view moves here from its own frame and goes back in DestroyInPlaceFrame.
  if (in_place_frame_) in_place_frame_->TakeView(*GetFirstView());
  return in_place_frame_;
}

void COleServerDoc::DestroyInPlaceFrame(COleIPFrameWnd& frame) {
  // Cleared first, so that calls arriving during the teardown no longer reach this frame. The view
  // must be returned before DestroyWindow, which destroys child windows along with their parent.
  in_place_frame_ = nullptr;
  frame.ReturnView();
  frame.DestroyWindow();
}

void COleServerDoc::OnSetItemRects(const CRect& position, const CRect& clip) {
  if (in_place_frame_) in_place_frame_->RepositionFrame(position, clip);
}

void COleServerDoc::OnFrameWindowActivate(bool activate) {
  // Deactivation leaves the view null, so nothing is done for it.
  CView* view = activate && in_place_frame_ ? in_place_frame_->GetActiveView() : nullptr;
  if (!view) return;
  view->OnActivateView(true, view, view);
  // Brings keyboard input to the view once it has been told that it is active.
  view->SetFocus();
}
