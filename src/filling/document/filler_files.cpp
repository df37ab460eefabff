#include "filling/document/filler_files.h"

#include "framework/base/text.h"
#include "framework/io/path.h"
#include "host/application/forms_app.h"
#include "resources/filling_ids.h"
#include "resources/framework_ids.h"

namespace {

using FileFilter = CSheaf95App::FileFilter;

std::optional<std::string> PromptForSaving(std::string path, UINT title, std::string& folder, const char* extension) {
  CSheaf95App* app = GetFormsApp();
  const bool chosen = app && app->PromptFileName(path, title, OFN_PATHMUSTEXIST | OFN_HIDEREADONLY, false, &folder,
                                                 FileFilter::DataFirst, extension);
  return chosen ? std::optional(path) : std::nullopt;
}

}  // namespace

std::string GetFormFileExtension() {
  const CDocTemplate* forms = GetFormsApp() ? GetFormsApp()->GetFirstDocTemplate() : nullptr;
  const std::string extension = forms ? forms->GetDocString(CDocTemplate::DocString::FilterExt) : std::string();
  return extension.empty() ? std::string(".") + kFormExtension : extension;
}

std::string WithDataExtension(const std::string& path) { return WithoutExtension(path) + '.' + kDataExtension; }

std::vector<CFileDialog::Filter> GetContentsFilters() {
  return CFileDialog::ParseFilters(LoadText(IDS_CONTENTS_FILTER));
}

std::optional<std::string> PromptForFormFile(std::string proposal) {
  CSheaf95App* app = GetFormsApp();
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

std::string GetCommandLineFile() { return GetFormsApp() ? GetFormsApp()->options().file : std::string(); }

std::string GetCommandLineSaveName() { return GetFormsApp() ? GetFormsApp()->options().save_name : std::string(); }
