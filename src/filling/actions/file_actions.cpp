#include "filling/actions/file_actions.h"

#include "filling/actions/dialogs/file_action_dialog.h"
#include "filling/document/fill_document.h"
#include "filling/document/filler_files.h"
#include "framework/base/exception.h"
#include "framework/base/text.h"
#include "framework/documents/application.h"
#include "framework/documents/view.h"
#include "framework/io/path.h"
#include "framework/windows/file_dialog.h"
#include "model/system/application_services.h"
#include "model/system/file_name.h"
#include "resources/filling_ids.h"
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

}  // namespace

std::string ResolveActionFilePath(const std::string& name, bool open_form) {
  if (name.starts_with("\\\\") || name.find(':') == 1) return name;
  const bool is_data =
      HasExtension(name, kDataExtension) || (!open_form && EqualsNoCase(ExtensionOf(name), GetFormFileExtension()));
  return PathIn(is_data ? GetDataFolder() : GetFormsFolder(), name);
}

std::string FileAction::GetDisplayText(const FDOCUMENT&) const {
  const UINT kind_text = GetTypeCode() == ActionCode::Import   ? IDS_ACTION_IMPORT
                         : GetTypeCode() == ActionCode::Export ? IDS_ACTION_EXPORT
                                                               : IDS_ACTION_OPEN_FORM;
  return FormatKindText(kind_text, text_.empty() ? text_ : '\'' + FILENAME::GetNameAndExt(text_) + '\'');
}

bool FileAction::Edit(FDOCUMENT&) {
  completed_path_.clear();
  return EditName(text_);
}

bool FileAction::EditName(std::string& name) const { return CFileActionDlg(name, GetTypeCode()).DoModal() == IDOK; }

std::optional<std::string> FileAction::ChoosePath(FDOCUMENT& document) {
  std::optional<std::string> path = FindPath(document);
  if (!path) return path;
  // A name that the form stores or the user types has been completed with a folder, which may make it longer than a
  // path that the system takes.
  const bool too_long = !CFileDialog::HoldsPath(FolderOf(*path), FileNameOf(*path), {});
  return too_long || IsDeviceName(LastPartOf(*path)) ? RefuseName(*path) : path;
}

std::optional<std::string> FileAction::FindPath(FDOCUMENT& document) {
  const bool open_form = GetTypeCode() == ActionCode::OpenForm;
  if (text_.empty()) {
    std::string name;
    if (!EditName(name) || name.empty()) return std::nullopt;
    return ResolveActionFilePath(name, open_form);
  }
  if (document.IsPlugInDocument()) return ConfirmFile(document);
  if (completed_path_.empty()) completed_path_ = ResolveActionFilePath(text_, open_form);
  return completed_path_;
}

// The page may be any site's, and the folders hold what every form has kept there, so nothing is read or written
// before the user has chosen the file. The form's name is only proposed, in the folder for its kind of file.
std::optional<std::string> FileAction::ConfirmFile(FDOCUMENT& document) const {
  const std::string name = LastPartOf(text_);
  const std::string proposal = ResolveActionFilePath(name, false);
  if (IsDeviceName(name)) return proposal;  // Refused before anything is asked.
  if (!CFileDialog::HoldsPath(FolderOf(proposal), name, kDataExtension)) return RefuseName(proposal);
  const bool import = GetTypeCode() == ActionCode::Import;
  if (!import) CreateStandardFolderOf(proposal);  // So that the dialog starts there.
  const CView* view = document.GetFirstView();
  return PromptForContentsFile(import, name, FolderOf(proposal), view ? view->hwnd() : nullptr);
}

bool IMPORT_ACTION::Execute(FDOCUMENT& document, bool&) {
  const Watched<FILLDOCUMENT> filler(dynamic_cast<FILLDOCUMENT*>(&document));
  if (!filler) return true;
  ShowActionProgress(document);
  const std::optional<std::string> path = ChoosePath(document);
  if (path && filler) filler->ImportAndRecalculate(*path);
  return true;
}

bool EXPORT_ACTION::Execute(FDOCUMENT& document, bool&) {
  const Watched<FILLDOCUMENT> filler(dynamic_cast<FILLDOCUMENT*>(&document));
  if (!filler) return true;
  ShowActionProgress(document);
  const std::optional<std::string> path = ChoosePath(document);
  if (!path || !filler) return true;
  CreateStandardFolderOf(*path);
  filler->ExportContents(*path);
  return true;
}

bool OPENFORM_ACTION::Execute(FDOCUMENT& document, bool& keep_field) {
  ShowActionProgress(document);
  if (text_.empty()) {
    if (CWnd* main_window = AfxGetMainWnd()) main_window->SendMessage(WM_COMMAND, ID_FILE_OPEN);
  } else if (CWinApp* app = AfxGetApp()) {
    const std::optional<std::string> path = ChoosePath(document);
    if (path && app->OpenDocumentFile(*path)) keep_field = false;
  }
  return true;
}
