/*
 * Creates documents with their frames, fills them from a file or as new, and tracks those that are
 * open. OpenDocumentFile first makes the document, then a frame whose creation context names the
 * view class, and only then loads the contents and updates the frame. CSingleDocTemplate skips the
 * first two steps when its document already has a frame. Questions to the user and overridden
 * methods can close a document or frame on the way, so both are held as Watched pointers and
 * tested again.
 */
#include "framework/documents/document_template.h"

#include <algorithm>

#include "framework/base/library_call.h"
#include "framework/base/text.h"
#include "framework/documents/application.h"
#include "framework/documents/document.h"
#include "framework/documents/frame_window.h"
#include "framework/ole/server/ole_in_place_frame.h"
#include "framework/windows/message_box.h"
#include "framework/windows/scopes.h"
#include "resources/framework_ids.h"

namespace {

// A walk over these survives documents that close meanwhile.
std::vector<Watched<CDocument>> Watch(const std::vector<CDocument*>& documents) {
  return {documents.begin(), documents.end()};
}

template <class Frame>
Frame* LoadNewFrame(const CRuntimeClass* frame_class, UINT resource_id, HWND parent, CCreateContext* context) {
  const LibraryCall call;
  Frame* frame = frame_class ? frame_class->CreateObject<Frame>().release() : nullptr;
  const Watched<Frame> unretired(frame);
  if (frame && frame->LoadFrame(resource_id, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, parent, context)) return frame;
  delete unretired.get();  // A frame that got as far as having a window has seen to its own end.
  return nullptr;
}

}  // namespace

CDocTemplate::CDocTemplate(UINT resource_id, const CRuntimeClass* document_class, const CRuntimeClass* frame_class,
                           const CRuntimeClass* view_class)
    : resource_id_(resource_id), document_class_(document_class), frame_class_(frame_class), view_class_(view_class) {}

CDocTemplate::~CDocTemplate() {
  for (CDocument* document : documents_) document->template_ = nullptr;
}

std::string CDocTemplate::GetDocString(DocString which) const {
  // The enumerator's value is the index into the string, so DocName picks piece 1 and FilterExt
  // piece 4, counted from 0; their order must match the resource.
  return ExtractSubString(LoadText(resource_id_), static_cast<int>(which));
}

void CDocTemplate::AddDocument(CDocument& document) {
  documents_.push_back(&document);
  document.template_ = this;
}

void CDocTemplate::RemoveDocument(CDocument& document) {
  std::erase(documents_, &document);
  document.template_ = nullptr;
}

CDocument* CDocTemplate::CreateNewDocument() {
  CDocument* document = document_class_ ? document_class_->CreateObject<CDocument>().release() : nullptr;
  if (document) AddDocument(*document);
  return document;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* document) { return CreateFrameUnder(nullptr, document); }

CFrameWnd* CDocTemplate::CreateFrameUnder(HWND parent, CDocument* document) {
  CCreateContext context{.view_class = view_class_, .document = document};
  return LoadNewFrame<CFrameWnd>(frame_class_, resource_id_, parent, &context);
}

COleIPFrameWnd* CDocTemplate::CreateOleFrame(HWND parent) {
  return LoadNewFrame<COleIPFrameWnd>(in_place_frame_class_, resource_id_, parent, nullptr);
}

CDocument* CDocTemplate::OpenDocumentFile(const std::string& path, bool make_visible) {
  const LibraryCall call;
  const Watched<CDocument> document = CreateNewDocument();
  // While this is off, a frame that fails after making its view cannot make the document close
  // itself, and the branch below remains in charge of deleting it.
  if (document) document->SetAutoDelete(false);
  const Watched<CFrameWnd> frame = document ? CreateNewFrame(document) : nullptr;
  if (!frame) {
    if (CDocument* unused = document) {
      RemoveDocument(*unused);
      AfterLibraryCall([unused] { delete unused; });
    }
    ShowMessage(IDS_FAILED_TO_CREATE_DOCUMENT);
    return nullptr;
  }
  // From here on the document goes with its last view, so destroying the frame after a failed load
  // is enough.
  document->SetAutoDelete(true);

  if (!LoadDocument(*document, path, make_visible) || !frame) {
    if (frame) frame->DestroyWindow();
    return nullptr;
  }
  if (AfxGetApp() && !AfxGetMainWnd()) AfxGetApp()->SetMainWnd(frame);
  InitialUpdateFrame(*frame, document, make_visible);
  return document;
}

bool CDocTemplate::LoadDocument(CDocument& document, const std::string& path, bool make_visible) {
  if (path.empty()) {
    SetDefaultTitle(document);
    document.SetEmbedded(!make_visible);
    return document.OnNewDocument();
  }
  const CWaitCursor wait;
  const Watched<CDocument> still_open(&document);  // Opening may ask questions, and the host may close it meanwhile.
  // Clearing the flag before opening lets CSingleDocTemplate tell afterwards whether a failed
  // opening had changed the contents.
  document.SetModifiedFlag(false);
  if (!document.OnOpenDocument(path) || !still_open) return false;
  document.SetPathName(path);
  return true;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd& frame, CDocument* document, bool make_visible) {
  frame.InitialUpdateFrame(document, make_visible);
}

void CDocTemplate::SetDefaultTitle(CDocument& document) {
  const std::string name = GetDocString(DocString::DocName);
  document.SetTitle(name.empty() ? LoadText(IDS_UNTITLED) : name);
}

bool CDocTemplate::SaveAllModified() {
  const auto documents = Watch(documents_);
  // The first refusal ends the walk, so later documents are not asked. One that has closed
  // meanwhile counts as agreed.
  return std::all_of(documents.begin(), documents.end(), [](CDocument* open) { return !open || open->SaveModified(); });
}

void CDocTemplate::CloseAllDocuments() {
  // OnCloseDocument can take the document out of documents_, so the loop must not run over that
  // list itself.
  for (CDocument* document : Watch(documents_)) {
    if (document) document->OnCloseDocument();
  }
}

void CDocTemplate::OnIdle() {
  for (CDocument* document : Watch(documents_)) {
    if (document) document->OnIdle();
  }
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const std::string& path, bool make_visible) {
  const LibraryCall call;
  const Watched<CDocument> document = documents().empty() ? nullptr : documents().front();
  const Watched<CFrameWnd> frame = document ? document->GetFirstFrame() : nullptr;
  if (!frame) return CDocTemplate::OpenDocumentFile(path, make_visible);
  // The frame can go while the question is open, hence the second test. Null here also means that
  // the user chose to keep the current document.
  if (!document->SaveModified() || !frame) return nullptr;

  // LoadDocument clears the flag. If the user declined to save and the opening then fails without
  // changing anything, the flag has gone from true to false and is put back to true below, so the
  // old changes are still asked about later.
  const bool was_modified = document->IsModified();
  if (LoadDocument(*document, path, make_visible)) {
    InitialUpdateFrame(*frame, document, make_visible);
    return document;
  }
  if (document && document->IsModified()) {
    LoadDocument(*document, {}, make_visible);  // The failed opening got far enough to spoil the contents.
  } else if (document) {
    document->SetModifiedFlag(was_modified);
  }
  return nullptr;
}
