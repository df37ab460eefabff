/*
 * Takes the file name for an import, export or open-form action, typed or picked by browsing. The
 * kind of action decides the title and, in OnBrowse, the extension and the filters. Browsing only
 * fills the edit field; the caller's string is held by reference and written in OnOK, so it must
 * outlive the dialog.
 */
#include "filling/actions/dialogs/file_action_dialog.h"

#include "filling/document/filler_files.h"
#include "framework/base/text.h"
#include "framework/documents/application.h"
#include "framework/documents/document_template.h"
#include "framework/io/path.h"
#include "framework/windows/file_dialog.h"
#include "model/system/application_services.h"
#include "resources/filling_ids.h"

namespace {

std::vector<CFileDialog::Filter> GetFormFilters() {
  const CDocTemplate* forms = AfxGetApp() ? AfxGetApp()->GetFirstDocTemplate() : nullptr;
  const std::string pattern = '*' + GetFormFileExtension();
  // Without an application or a document template, the pattern itself serves as the filter's name.
  return {{forms ? forms->GetDocString(CDocTemplate::DocString::FilterName) : pattern, pattern}};
}

}  // namespace

CFileActionDlg::CFileActionDlg(std::string& file_name, ActionCode kind)
    : CDialog(IDD_ACTION_FILE), file_name_(file_name), kind_(kind) {}

const MessageMap& CFileActionDlg::GetMessageMap() const {
  static const MessageMap map = CDialog::GetMessageMap().With({
      on::Command(IDC_ACTION_BROWSE, &CFileActionDlg::OnBrowse),
  });
  return map;
}

bool CFileActionDlg::OnInitDialog() {
  // Any kind other than import and export gets the title for opening a form.
  const UINT title = kind_ == ActionCode::Import   ? IDS_IMPORT_CONTENTS_TITLE
                     : kind_ == ActionCode::Export ? IDS_EXPORT_CONTENTS_TITLE
                                                   : IDS_ACTION_OPEN_TITLE;
  SetWindowText(LoadText(title));
  SetItemText(IDC_ACTION_FILE_NAME, file_name_);
  return true;
}

void CFileActionDlg::OnBrowse() {
  const bool forms = kind_ == ActionCode::OpenForm;
  const std::string extension = forms ? GetFormFileExtension() : LoadText(IDS_DATA_FILE_EXTENSION);
  const CFileDialog dialog{.file_name = '*' + extension,
                           .folder = GetFormsFolder(),
                           .default_extension = extension,
                           .filters = forms ? GetFormFilters() : GetContentsFilters(),
                           .parent = hwnd()};
  if (const std::optional<std::string> path = dialog.DoModal()) {
    // The folder is kept as soon as a file is picked, for data files as well as forms, even if
    // this dialog is then cancelled.
    GetFormsFolder() = FolderOf(*path);
    SetItemText(IDC_ACTION_FILE_NAME, *path);
  }
}

void CFileActionDlg::OnOK() {
  file_name_ = GetItemText(IDC_ACTION_FILE_NAME);
  CDialog::OnOK();
}
