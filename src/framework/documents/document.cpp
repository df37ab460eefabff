/*
 * Keeps a document's views, path and title in step, and runs its saving and closing. Saving goes
 * from SaveModified through DoFileSave to DoSave, which asks for a name when it is given no path
 * and adopts the new one once OnSaveDocument succeeds. Closing works from both ends: removing the
 * last view closes the document, and closing the document destroys the frames of its views. The
 * auto_delete_ flag keeps these two from calling each other in a circle and decides whether the
 * document is deleted.
 */
#include "framework/documents/document.h"

#include <algorithm>

#include "framework/base/exception.h"
#include "framework/base/library_call.h"
#include "framework/base/scope.h"
#include "framework/base/text.h"
#include "framework/documents/application.h"
#include "framework/documents/frame_window.h"
#include "framework/io/path.h"
#include "framework/windows/message_box.h"
#include "framework/windows/scopes.h"
#include "resources/framework_ids.h"

CDocument::~CDocument() {
  for (CView* view : views_) view->document_ = nullptr;
  if (template_) template_->RemoveDocument(*this);
}

const MessageMap& CDocument::GetMessageMap() const {
  static const MessageMap map = CCmdTarget::GetMessageMap().With({
      on::Command(ID_FILE_CLOSE, &CDocument::OnFileClose),
      on::Command(ID_FILE_SAVE, &CDocument::OnFileSave),
      on::Command(ID_FILE_SAVE_AS, &CDocument::OnFileSaveAs),
  });
  return map;
}

bool CDocument::OnCmdMsg(const Command& command) {
  return CCmdTarget::OnCmdMsg(command) || (template_ && template_->OnCmdMsg(command));
}

void CDocument::SetTitle(const std::string& title) {
  title_ = title;
  UpdateFrameTitles();
}

void CDocument::SetPathName(const std::string& path, bool add_to_recent_files) {
  path_ = FullPathOf(path);
  embedded_ = false;
  SetTitle(FileNameOf(path_));
  if (add_to_recent_files && AfxGetApp()) AfxGetApp()->AddToRecentFileList(path_);
}

void CDocument::UpdateFrameTitles() {
  for (CView* view : views_) {
    if (CFrameWnd* frame = view->GetParentFrame()) frame->OnUpdateFrameTitle(true);
  }
}

CFrameWnd* CDocument::GetFirstFrame() const { return views_.empty() ? nullptr : views_.front()->GetParentFrame(); }

void CDocument::AddView(CView& view) {
  views_.push_back(&view);
  view.document_ = this;
  OnChangedViewList();
}

void CDocument::RemoveView(CView& view) {
  // OnCloseDocument strikes views off the list by hand; when such a view is removed again later,
  // nothing is erased and no second notice goes out.
  if (std::erase(views_, &view) > 0) OnChangedViewList();
}

void CDocument::OnChangedViewList() {
  if (views_.empty() && auto_delete_) OnCloseDocument();
}

void CDocument::UpdateAllViews(CView* sender, LPARAM hint, CObject* hint_object) {
  // The walk uses a watched copy, because an OnUpdate may add or destroy views; those destroyed
  // meanwhile read as null and are skipped.
  for (const Watched<CView>& view : std::vector<Watched<CView>>(views_.begin(), views_.end())) {
    if (view && view != sender) view->OnUpdate(sender, hint, hint_object);
  }
}

bool CDocument::OnNewDocument() {
  DeleteContents();
  path_.clear();
  SetModifiedFlag(false);
  return true;
}

void CDocument::ReportSaveLoadException(const std::string&, const std::exception& exception, UINT general_message) {
  if (dynamic_cast<const CUserException*>(&exception)) return;
  if (dynamic_cast<const CFileException*>(&exception) || dynamic_cast<const CArchiveException*>(&exception)) {
    static_cast<const CException&>(exception).ReportError();
  } else {
    ShowMessage(general_message);
  }
}

void CDocument::OnCloseDocument() {
  const LibraryCall call;
  {
    // With the flag off, losing the last view in this loop does not start a second closing through
    // OnChangedViewList. The old value is back when the block ends, in time for the test below.
    const ScopedValue keep(auto_delete_, false);
    while (CView* view = GetFirstView()) {
      CWnd* frame = view->GetParentFrame();
      (frame ? frame : view)->DestroyWindow();
      std::erase(views_, view);  // A window that is already being destroyed ignores the request.
    }
  }
  DeleteContents();
  if (!auto_delete_) return;
  auto_delete_ = false;
  if (template_) template_->RemoveDocument(*this);
  DeleteLater();
}

void CDocument::OnFileClose() {
  const Watched<CDocument> self(this);
  if (SaveModified() && self) OnCloseDocument();
}

bool CDocument::CanCloseFrame(CFrameWnd& frame) {
  // A frame may go without a question while a view of the document sits in another frame; only the
  // last frame asks to save.
  const bool shown_elsewhere =
      std::any_of(views_.begin(), views_.end(), [&](const CView* view) { return view->GetParentFrame() != &frame; });
  return shown_elsewhere || SaveModified();
}

bool CDocument::SaveModified() {
  if (!IsModified()) return true;
  std::string name = path_.empty() ? title_ : FileNameOf(path_);
  if (name.empty()) name = LoadText(IDS_UNTITLED);
  const int answer = ShowMessage(FormatText(IDS_ASK_TO_SAVE, {name}), MB_YESNOCANCEL);
  return answer == IDNO || (answer == IDYES && DoFileSave());
}

bool CDocument::DoFileSave() {
  // GetFileAttributes answers 0xFFFFFFFF for a missing file or an empty path, and that includes
  // the read-only bit. DoSave then gets an empty path and asks the user for a name.
  const bool writable = !(GetFileAttributes(path_.c_str()) & FILE_ATTRIBUTE_READONLY);  // Not a missing file either.
  return DoSave(writable ? path_ : std::string());
}

std::string CDocument::ProposeFileName() const {
  if (!path_.empty()) return path_;
  // The title `Report #2` is cut at the blank to `Report`; a template extension of `.txt` makes
  // that `Report.txt`. A title without such characters is kept whole.
  const std::string stem = title_.substr(0, title_.find_first_of(" #%;/\\"));
  return template_ ? stem + template_->GetDocString(CDocTemplate::DocString::FilterExt) : stem;
}

bool CDocument::DoSave(const std::string& path, bool replace) {
  std::string target = path;
  if (target.empty()) {
    target = ProposeFileName();
    const UINT title = replace ? IDS_SAVE_FILE_TITLE : IDS_SAVE_COPY_TITLE;
    if (!AfxGetApp() || !AfxGetApp()->DoPromptFileName(target, title, template_)) return false;
  }
  const CWaitCursor wait;
  if (!OnSaveDocument(target)) return false;
  if (replace) SetPathName(target);
  return true;
}
