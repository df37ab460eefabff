#include "framework/documents/application.h"

#include <algorithm>

#include "framework/base/library_call.h"
#include "framework/base/text.h"
#include "framework/documents/document.h"
#include "framework/documents/frame_window.h"
#include "framework/io/path.h"
#include "framework/windows/file_dialog.h"
#include "framework/windows/message_box.h"
#include "resources/framework_ids.h"

namespace {

constexpr size_t kRecentFileCount = 4;

CWinApp* the_application = nullptr;

// A walk over these survives templates that are removed meanwhile.
std::vector<Watched<CDocTemplate>> Watch(const std::vector<std::unique_ptr<CDocTemplate>>& templates) {
  std::vector<Watched<CDocTemplate>> watched;
  for (const auto& each : templates) watched.emplace_back(each.get());
  return watched;
}

}  // namespace

CWinApp* AfxGetApp() { return the_application; }

CWnd* AfxGetMainWnd() { return the_application ? the_application->GetMainWnd() : nullptr; }

std::string AfxGetAppName() { return the_application ? the_application->GetAppName() : LoadText(IDS_APP_TITLE); }

CWinApp::CWinApp() { the_application = this; }

CWinApp::~CWinApp() {
  if (the_application == this) the_application = nullptr;
}

const MessageMap& CWinApp::GetMessageMap() const {
  static const MessageMap map = CCmdTarget::GetMessageMap().With({
      on::Command(ID_APP_EXIT, &CWinApp::OnAppExit),
  });
  return map;
}

int CWinApp::ExitInstance() {
  templates_.clear();
  UnregisterWndClasses();
  return 0;
}

void CWinApp::OnIdle() {
  const LibraryCall call;
  if (main_window_) main_window_->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
  if (main_window_) main_window_->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE);
  for (CDocTemplate* each : Watch(templates_)) {
    if (each) each->OnIdle();
  }
}

std::string CWinApp::GetAppName() const { return app_name_.empty() ? LoadText(IDS_APP_TITLE) : app_name_; }

void CWinApp::WinHelp(ULONG_PTR data, UINT command) {
  if (!::WinHelp(GetModalOwner(), help_file_.c_str(), command, data)) ShowMessage(IDS_FAILED_TO_LAUNCH_HELP);
}

void CWinApp::OnHelp() {
  const CWnd* active = CWnd::FromHandle(GetActiveWindow());
  if (const UINT id = active ? active->HelpIdAt({}) : 0) return WinHelp(id);
  OnHelpIndex();
}

CDocTemplate& CWinApp::AddDocTemplate(std::unique_ptr<CDocTemplate> document_template) {
  return *templates_.emplace_back(std::move(document_template));
}

void CWinApp::RemoveUnusedTemplates() {
  for (auto& each : std::exchange(templates_, {})) {
    if (each->documents().empty()) {
      AfterLibraryCall([removed = each.release()] { delete removed; });  // Its opening may have yet to return.
    } else {
      templates_.push_back(std::move(each));
    }
  }
}

CDocument* CWinApp::OpenDocumentFile(const std::string& path) {
  const std::string full_path = FullPathOf(path);
  CDocTemplate* chosen = nullptr;
  for (const auto& each : templates_) {
    for (CDocument* document : each->documents()) {
      if (!EqualsNoCase(document->GetPathName(), full_path) || !document->GetFirstView()) continue;
      if (CFrameWnd* frame = document->GetFirstFrame()) frame->ActivateFrame();
      return document;
    }
    const std::string extension = each->GetDocString(CDocTemplate::DocString::FilterExt);
    if (!chosen && EqualsNoCase(ExtensionOf(path), extension)) chosen = each.get();
  }
  if (!chosen && !templates_.empty()) chosen = templates_.front().get();
  if (chosen) return chosen->OpenDocumentFile(full_path);
  ShowMessage(IDS_FAILED_TO_OPEN_DOCUMENT);
  return nullptr;
}

bool CWinApp::SaveAllModified() {
  const auto templates = Watch(templates_);
  return std::all_of(templates.begin(), templates.end(),
                     [](CDocTemplate* each) { return !each || each->SaveAllModified(); });
}

void CWinApp::CloseAllDocuments() {
  const LibraryCall call;
  for (CDocTemplate* each : Watch(templates_)) {
    if (each) each->CloseAllDocuments();
  }
}

void CWinApp::HideApplication() {
  if (!main_window_) return;
  ShowOwnedPopups(main_window_->hwnd(), FALSE);
  main_window_->ShowWindow(SW_HIDE);
}

void CWinApp::AddToRecentFileList(const std::string& path) {
  std::erase_if(recent_files_, [&](const std::string& recent) { return EqualsNoCase(recent, path); });
  recent_files_.insert(recent_files_.begin(), path);
  recent_files_.resize(std::min(recent_files_.size(), kRecentFileCount));
}

bool CWinApp::DoPromptFileName(std::string& path, UINT title_id, const CDocTemplate* document_template) {
  CFileDialog dialog{.open = false, .title = LoadText(title_id), .file_name = path};
  dialog.flags |= OFN_PATHMUSTEXIST;
  if (document_template) {
    dialog.default_extension = document_template->GetDocString(CDocTemplate::DocString::FilterExt);
    dialog.filters.push_back(
        {document_template->GetDocString(CDocTemplate::DocString::FilterName), '*' + dialog.default_extension});
  }
  dialog.filters.push_back({LoadText(IDS_ALL_FILES_FILTER), "*.*"});
  const std::optional<std::string> chosen = dialog.DoModal();
  if (chosen) path = *chosen;
  return chosen.has_value();
}

void CWinApp::OnFileNew() {
  if (templates_.empty()) {
    ShowMessage(IDS_FAILED_TO_CREATE_DOCUMENT);
  } else {
    templates_.front()->OpenDocumentFile({});
  }
}

void CWinApp::OnAppExit() {
  if (main_window_) main_window_->SendMessage(WM_CLOSE);
}
