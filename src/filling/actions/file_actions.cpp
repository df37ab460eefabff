#include "filling/actions/file_actions.h"

#include "filling/actions/dialogs/file_action_dialog.h"
#include "filling/document/fill_document.h"
#include "filling/document/filler_files.h"
#include "framework/base/text.h"
#include "framework/documents/application.h"
#include "framework/io/path.h"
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

// A form from the web must not be able to overwrite a file of its choice, or to read one and submit it. Without asking
// it gets no further than the folders that are there for forms and their values.
bool IsSafeToExportTo(const std::string& name) {
  return name == ToSafeFileName(name) && (HasExtension(name, kDataExtension) || HasExtension(name, kContentsExtension));
}

bool IsSafeToImportFrom(const std::string& name) { return !HasFolderOrDrive(name); }

// The user does not choose the data folder and the forms folder, and nothing else makes them. Any other folder that is
// missing is an error in the name.
void CreateStandardFolderOf(const std::string& path) {
  for (const std::string& folder : {GetDataFolder(), GetFormsFolder()}) {
    if (path == PathIn(folder, FileNameOf(path))) CreateDirectory(folder.c_str(), nullptr);
  }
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

std::optional<std::string> FileAction::ChoosePath(bool confirm) {
  const bool open_form = GetTypeCode() == ActionCode::OpenForm;
  if (confirm || text_.empty()) {
    std::string name = text_;
    if (!EditName(name) || name.empty()) return std::nullopt;
    return ResolveActionFilePath(name, open_form);
  }
  if (completed_path_.empty()) completed_path_ = ResolveActionFilePath(text_, open_form);
  return completed_path_;
}

bool IMPORT_ACTION::Execute(FDOCUMENT& document, bool&) {
  const Watched<FILLDOCUMENT> filler(dynamic_cast<FILLDOCUMENT*>(&document));
  if (!filler) return true;
  ShowActionProgress(document);
  const std::optional<std::string> path = ChoosePath(document.IsPlugInDocument() && !IsSafeToImportFrom(text_));
  if (path && filler) filler->ImportAndRecalculate(*path);
  return true;
}

bool EXPORT_ACTION::Execute(FDOCUMENT& document, bool&) {
  const Watched<FILLDOCUMENT> filler(dynamic_cast<FILLDOCUMENT*>(&document));
  if (!filler) return true;
  ShowActionProgress(document);
  const std::optional<std::string> path = ChoosePath(document.IsPlugInDocument() && !IsSafeToExportTo(text_));
  if (!path || !filler) return true;
  CreateStandardFolderOf(*path);
  filler->ExportContents(*path);
  return true;
}

bool OPENFORM_ACTION::Execute(FDOCUMENT& document, bool& keep_field) {
  ShowActionProgress(document);
  if (text_.empty()) {
    if (CWnd* main_window = AfxGetMainWnd()) main_window->SendMessage(WM_COMMAND, ID_FILE_OPEN);
  } else if (CWinApp* app = AfxGetApp(); app && app->OpenDocumentFile(*ChoosePath(false))) {
    keep_field = false;
  }
  return true;
}
