// Save Data, Save Data As and Export.

#include "filling/document/csv_export.h"
#include "filling/document/fill_document.h"
#include "filling/document/filler_files.h"
#include "filling/views/fill_view.h"
#include "framework/base/text.h"
#include "framework/documents/application.h"
#include "framework/documents/frame_window.h"
#include "framework/io/path.h"
#include "model/system/file_name.h"

namespace {

// Saves the form's field values to a data file, or exports them as CSV, on the user's command.
// Each command first leaves the field being edited, so that its value is taken in, and afterwards
// returns the user to it with what was typed. Save and Save As pass their writing step to one
// shared wrapper and both end in DoSaveData. Once that succeeds, the document's path is the data
// file's, and form_name_ keeps the form's.
void UpdateActiveFrameTitle() {
  if (auto* main_frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd()))
    main_frame->GetActiveFrame()->OnUpdateFrameTitle(true);
}

}  // namespace

void FILLDOCUMENT::OnUpdateSaveData(CCmdUI& command) { command.Enable(GetDatabaseLinkKind() != 0); }

bool FILLDOCUMENT::OnFileSave() {
  return SaveBetweenFields([this] {
    // While the path is still the form's own, values must not be written there, so a name is asked
    // for, as it is for a read-only data file.
    if (is_data_file_ && !FILENAME(GetPathName()).IsReadOnly()) return DoSaveData(GetPathName());
    return SaveDataUnderChosenName({});
  });
}

bool FILLDOCUMENT::OnFileSaveAs() {
  return SaveBetweenFields([this] {
    std::string proposal = is_data_file_ ? FileNameOf(GetPathName()) : std::string();
    if (EqualsNoCase(ExtensionOf(proposal), GetFormFileExtension())) proposal = WithDataExtension(proposal);
    return SaveDataUnderChosenName(proposal);
  });
}

bool FILLDOCUMENT::SaveBetweenFields(const std::function<bool()>& save) {
  const Watched<FFILLVIEW> view(GetFormView());  // The view whose field is left.
  // The typing is taken before ConfirmLeaveField, which ends the edit.
  const std::optional<EditorSnapshot> typed = view ? view->TakeTyping() : std::nullopt;
  InterruptedField interrupted;
  if (!ConfirmLeaveField(GetAppMode(), &interrupted)) return false;

  const bool saved = save();
  // This runs after a failed or cancelled save too. The save may show dialogs, so the view is
  // checked again.
  if (view && interrupted.field) {
    view->ReturnToField(interrupted.field, typed);
  } else {
    ResumeFilling();
  }
  return saved;
}

bool FILLDOCUMENT::SaveDataUnderChosenName(const std::string& proposal) {
  const std::optional<std::string> path = PromptForDataFile(proposal);
  return path && DoSaveData(*path);
}

bool FILLDOCUMENT::DoSaveData(const std::string& path) {
  // Worked out before the path changes: a form "order" saved as "jan" gives form_name_ "order" and
  // path "jan", and a later save as "feb" still finds "order".
  const std::string form_name = is_data_file_ ? form_name_ : GetPathName();
  if (!ExportContents(path, form_name)) return false;
  form_name_ = form_name;
  is_data_file_ = true;
  SetPathName(path);
  RegisterLinkName(path);
  UpdateActiveFrameTitle();
  return true;
}

// A program that links to a data file has it written as the user's Save Data would write it, never as a form. The
// form file itself is no place for the values of one of its data files.
bool FILLDOCUMENT::SaveForLink(const std::string& path, bool as_copy) {
  if (!is_data_file_) return FDOCUMENT::SaveForLink(path, as_copy);
  if (EqualsNoCase(FullPathOf(path), FullPathOf(form_name_))) return false;
  TakeInTypedValue();
  return as_copy ? WriteContentsFile(path, form_name_) : DoSaveData(path);
}

void FILLDOCUMENT::OnFileExport() {
  const Watched<FFILLVIEW> view(GetFormView());
  FFIELD* current = view ? view->GetCurrentField() : nullptr;
  const std::optional<EditorSnapshot> typed = view ? view->TakeTyping() : std::nullopt;
  if (current && !view->LeaveCurrentField(GetAppMode())) return;

  // A cancelled prompt writes nothing, and the field is still returned to.
  if (const std::optional<std::string> path = PromptForCsvFile()) CSVEXPORT(*path).Write(GetFormModel());
  if (view && current) view->ReturnToField(current, typed);
}
