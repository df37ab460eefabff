#include "filling/document/filler_files.h"

#include "framework/base/text.h"
#include "framework/documents/application.h"
#include "framework/documents/document_template.h"
#include "framework/io/path.h"
#include "model/system/application_services.h"
#include "model/system/command_line.h"
#include "resources/filling_ids.h"
#include "resources/framework_ids.h"

namespace {

using FileFilter = ApplicationServices::FileFilter;

std::optional<std::string> PromptForSaving(std::string path, UINT title, std::string& folder, const char* extension) {
  ApplicationServices* app = GetApplicationServices();
  const bool chosen = app && app->PromptFileName(path, title, OFN_PATHMUSTEXIST | OFN_HIDEREADONLY, false, &folder,
                                                 FileFilter::DataFirst, extension);
  return chosen ? std::optional(path) : std::nullopt;
}

}  // namespace

std::string GetFormFileExtension() {
  const CDocTemplate* forms = AfxGetApp() ? AfxGetApp()->GetFirstDocTemplate() : nullptr;
  const std::string extension = forms ? forms->GetDocString(CDocTemplate::DocString::FilterExt) : std::string();
  return extension.empty() ? std::string(".") + kFormExtension : extension;
}

std::string WithDataExtension(const std::string& path) { return WithoutExtension(path) + '.' + kDataExtension; }

std::vector<CFileDialog::Filter> GetContentsFilters() {
  return CFileDialog::ParseFilters(LoadText(IDS_CONTENTS_FILTER));
}

std::optional<std::string> PromptForFormFile(std::string proposal) {
  ApplicationServices* app = GetApplicationServices();
  const bool chosen = app && app->PromptFileName(proposal, IDS_OPEN_FORM_TITLE, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
                                                 true, &GetFormsFolder(), FileFilter::FormsFirst, kFormExtension);
  return chosen ? std::optional(proposal) : std::nullopt;
}

std::optional<std::string> PromptForDataFile(std::string proposal) {
  return PromptForSaving(std::move(proposal), IDS_SAVE_FILE_TITLE, GetDataFolder(), kDataExtension);
}

std::optional<std::string> PromptForCsvFile() {
  return PromptForSaving({}, IDS_EXPORT_CSV_TITLE, GetFormsFolder(), "csv");
}

std::optional<std::string> PromptForContentsFile(bool open, const std::string& name, const std::string& folder,
                                                 HWND parent) {
  return CFileDialog{.open = open,
                     .title = LoadText(open ? IDS_IMPORT_CONTENTS_TITLE : IDS_EXPORT_CONTENTS_TITLE),
                     .file_name = name,
                     .folder = folder,
                     .default_extension = LoadText(IDS_DATA_FILE_EXTENSION),
                     .filters = GetContentsFilters(),
                     .parent = parent}
      .DoModal();
}

std::string GetCommandLineFile() {
  return GetApplicationServices() ? GetApplicationServices()->options().file : std::string();
}

std::string GetCommandLineSaveName() {
  return GetApplicationServices() ? GetApplicationServices()->options().save_name : std::string();
}
