// Running the actions that work on a file.

#include "filling/actions/file_actions.h"

#include "filling/actions/action_run.h"
#include "filling/actions/dialogs/file_action_dialog.h"
#include "filling/document/fill_document.h"
#include "filling/document/filler_files.h"
#include "framework/base/exception.h"
#include "framework/base/text.h"
#include "framework/documents/application.h"
#include "framework/documents/view.h"
#include "framework/io/path.h"
#include "framework/windows/file_dialog.h"
#include "model/objects/buttons/actions/file_actions.h"
#include "model/system/application_services.h"
#include "model/system/file_name.h"
#include "resources/framework_ids.h"

namespace {

bool HasExtension(std::string_view name, std::string_view extension) {
  return EqualsNoCase(ExtensionOf(name), '.' + std::string(extension));
}

std::string PathIn(const std::string& folder, const std::string& name) {
  return folder.ends_with('\\') ? folder + name : folder + '\\' + name;
}

// What Windows takes for the file's own name, whichever separator the path uses.
std::string LastPartOf(std::string_view name) { return std::string(name.substr(name.find_last_of("\\/:") + 1)); }

// The user does not choose the data folder and the forms folder, and nothing else makes them. Any other folder that is
// missing is an error in the name.
void CreateStandardFolderOf(const std::string& path) {
  for (const std::string& folder : {GetDataFolder(), GetFormsFolder()}) {
    if (path == PathIn(folder, FileNameOf(path))) CreateDirectory(folder.c_str(), nullptr);
  }
}

std::nullopt_t RefuseName(const std::string& path) {
  CFileException(ERROR_INVALID_NAME, path).ReportError();
  return std::nullopt;
}

// The page may be any site's, and the folders hold what every form has kept there, so nothing is read or written
// before the user has chosen the file. The form's name is only proposed, in the folder for its kind of file.
std::optional<std::string> ConfirmFile(const FileAction& action, FDOCUMENT& document) {
  const std::string name = LastPartOf(action.text());
  const std::string proposal = ResolveActionFilePath(name, false);
  if (IsDeviceName(name)) return proposal;  // Refused before anything is asked.
  if (!CFileDialog::HoldsPath(FolderOf(proposal), name, kDataExtension)) return RefuseName(proposal);
  const bool import = action.GetTypeCode() == ActionCode::Import;
  if (!import) CreateStandardFolderOf(proposal);  // So that the dialog starts there.
  const CView* view = document.GetFirstView();
  return PromptForContentsFile(import, name, FolderOf(proposal), view ? view->hwnd() : nullptr);
}

std::optional<std::string> FindPath(FileAction& action, FDOCUMENT& document) {
  const bool open_form = action.GetTypeCode() == ActionCode::OpenForm;
  if (action.text().empty()) {
    std::string name;
    if (CFileActionDlg(name, action.GetTypeCode()).DoModal() != IDOK || name.empty()) return std::nullopt;
    return ResolveActionFilePath(name, open_form);
  }
  if (document.IsPlugInDocument()) return ConfirmFile(action, document);
  if (action.completed_path().empty()) action.SetCompletedPath(ResolveActionFilePath(action.text(), open_form));
  return action.completed_path();
}

// The full path to work on. The user is asked for it when the form names none, and in the browser always. None when
// the user declines, and for a device or a path too long for the system, which are refused with a message.
std::optional<std::string> ChoosePath(FileAction& action, FDOCUMENT& document) {
  std::optional<std::string> path = FindPath(action, document);
  if (!path) return path;
  // A name that the form stores or the user types has been completed with a folder, which may make it longer than a
  // path that the system takes.
  const bool too_long = !CFileDialog::HoldsPath(FolderOf(*path), FileNameOf(*path), {});
  return too_long || IsDeviceName(LastPartOf(*path)) ? RefuseName(*path) : path;
}

}  // namespace

std::string ResolveActionFilePath(const std::string& name, bool open_form) {
  if (name.starts_with("\\\\") || name.find(':') == 1) return name;
  const bool is_data =
      HasExtension(name, kDataExtension) || (!open_form && EqualsNoCase(ExtensionOf(name), GetFormFileExtension()));
  return PathIn(is_data ? GetDataFolder() : GetFormsFolder(), name);
}

void ActionRun::Visit(IMPORT_ACTION& action) {
  const Watched<FILLDOCUMENT> filler(&document_);
  ShowProgress(action);
  const std::optional<std::string> path = ChoosePath(action, document_);
  if (path && filler) filler->ImportAndRecalculate(*path);
}

void ActionRun::Visit(EXPORT_ACTION& action) {
  const Watched<FILLDOCUMENT> filler(&document_);
  ShowProgress(action);
  const std::optional<std::string> path = ChoosePath(action, document_);
  if (!path || !filler) return;
  CreateStandardFolderOf(*path);
  filler->ExportContents(*path);
}

void ActionRun::Visit(OPENFORM_ACTION& action) {
  ShowProgress(action);
  if (action.text().empty()) {
    if (CWnd* main_window = AfxGetMainWnd()) main_window->SendMessage(WM_COMMAND, ID_FILE_OPEN);
  } else if (CWinApp* app = AfxGetApp()) {
    const std::optional<std::string> path = ChoosePath(action, document_);
    if (path && app->OpenDocumentFile(*path)) keep_field_ = false;
  }
}
