#include "framework/ole/ole_server_doc.h"

#include "framework/documents/frame_window.h"
#include "framework/documents/view.h"
#include "resources/framework_ids.h"

const MessageMap& COleServerDoc::GetMessageMap() const {
  static const MessageMap map(COleDocument::GetMessageMap(),
                              {
                                  on::Command(ID_FILE_UPDATE, &COleServerDoc::OnUpdateDocument),
                                  on::Command(ID_FILE_SAVE_COPY_AS, &COleServerDoc::OnFileSaveCopyAs),
                              });
  return map;
}

void COleServerDoc::OnNewEmbedding(IStorage& storage) {
  DeleteContents();
  SetRootStorage(ComPtr<IStorage>(&storage));
  SetEmbedded(true);
  SetModifiedFlag();  // The container has nothing of it yet.
}

void COleServerDoc::OnOpenEmbedding(IStorage& storage) {
  SetRootStorage(ComPtr<IStorage>(&storage));
  SetEmbedded(true);
  LoadFromStorage();
}

// The container says afterwards whether the document is to work in that storage.
void COleServerDoc::OnSaveEmbedding(IStorage& storage) { SaveToStorage(&storage, true); }

bool COleServerDoc::OnUpdateDocument() { return !IsEmbedded() || !IsModified() || OnSaveDocument({}); }

bool COleServerDoc::SaveModified() {
  // An embedded document is part of its container's, whose user is asked there.
  return IsEmbedded() ? OnUpdateDocument() : COleDocument::SaveModified();
}

void COleServerDoc::OnCloseDocument() {
  Revoke();
  COleDocument::OnCloseDocument();
}

CFrameWnd* COleServerDoc::GetInPlaceFrame() const { return in_place_frame_; }

COleServerDoc::ZoomFactor COleServerDoc::GetZoomFactor() const { return {}; }

void COleServerDoc::UpdateAllItems() {}

bool COleServerDoc::RegisterIfServerAttached(const std::string&) { return true; }

void COleServerDoc::Revoke() {}

void COleServerDoc::OnSetHostNames(const std::string&, const std::string& object) {
  if (IsEmbedded()) SetTitle(object);
}

void COleServerDoc::OnShowDocument(bool show) {
  const CView* view = GetFirstView();
  if (CFrameWnd* frame = view ? view->GetParentFrame() : nullptr) frame->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

CFrameWnd* COleServerDoc::CreateInPlaceFrame(HWND) { return nullptr; }

void COleServerDoc::DestroyInPlaceFrame(CFrameWnd& frame) { frame.DestroyWindow(); }

void COleServerDoc::OnDeactivate() {
  if (CFrameWnd* frame = std::exchange(in_place_frame_, nullptr)) DestroyInPlaceFrame(*frame);
  container_window_ = nullptr;
}

void COleServerDoc::OnSetItemRects(const CRect& position, const CRect& clip) {
  if (in_place_frame_) in_place_frame_->MoveWindow(position & clip);
}

void COleServerDoc::OnFrameWindowActivate(bool activate) {
  if (activate && in_place_frame_) in_place_frame_->SetFocus();
}

void COleServerDoc::OnShowControlBars(CFrameWnd& frame, bool show) { frame.ShowWindow(show ? SW_SHOWNA : SW_HIDE); }
