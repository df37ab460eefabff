// Opening and closing a form file or a data file.

#include "filling/document/fill_document.h"
#include "filling/document/filler_files.h"
#include "filling/document/values_file.h"
#include "filling/views/fill_view.h"
#include "framework/base/library_call.h"
#include "framework/base/scope.h"
#include "framework/base/text.h"
#include "framework/io/path.h"
#include "framework/windows/message_box.h"
#include "links/database/record_controller.h"
#include "model/objects/field/field.h"
#include "model/system/application_services.h"
#include "model/system/file_name.h"
#include "resources/filling_ids.h"

// Opens a form or a data file and closes it again. A data file names its form, which is opened
// from a temporary copy before the values are read into it. The record controller is created
// between those two steps, since loading a data file's values uses it. On the way out,
// SaveModified leaves its answer in close_confirmed_, which OnCloseDocument reads and OnIdle
// clears.
bool FILLDOCUMENT::OnOpenDocument(const std::string& path) {
  if (!GetCommandLineFile().empty() && !RegisterLinkName(path)) return false;
  if (!(path.empty() ? FDOCUMENT::OnOpenDocument(path) : OpenFormOrDataFile(path))) return false;
  if (!CreateRecordController(is_data_file_)) return false;

  // The views take no input before their initial update.
  for (CView* view : views()) {
    view->EnableWindow(false);
    if (auto* form_view = dynamic_cast<FBASEVIEW*>(view)) form_view->Relayout();
  }

  // Without a path, or inside a container, the values come from the form's own stream. A form file
  // opened by the stand-alone application has none read into it.
  if (path.empty() || !IsStandAloneApplication()) {
    ImportContents(ValueOrigin::Restored);
  } else if (is_data_file_) {
    LoadDataFileValues(path);
  }
  record_controller_->GetScriptEvents().NotifyDocument();
  return true;
}

bool FILLDOCUMENT::OpenFormOrDataFile(const std::string& path) {
  // Inside a container an unreadable file fails here, before any question or message comes up.
  if (!IsStandAloneApplication() && !CFile().Open(path, CFile::Mode::Read)) return false;

  if (LoadDataFileHeader(path)) {
    // Each refusal by OpenFormCopy, also for an empty name, leads to a question. AskForOtherForm
    // puts the user's choice into form_name_, so the loop ends with an open form or when the user
    // gives up.
    while (!OpenFormCopy(form_name_)) {
      if (!AskForOtherForm()) return false;
    }
  } else if (!OpenFormCopy(path)) {
    ShowMessage(FormatText(IDS_CANNOT_FIND_FORM, {path}));
    return false;
  }
  RegisterLinkName(is_data_file_ ? form_name_ : path);
  return true;
}

bool FILLDOCUMENT::LoadDataFileHeader(const std::string& path) {
  const std::optional<std::string> form_name = ReadDataFileHeader(path);
  // A header with an empty form name still marks a data file; only a missing header means a form.
  is_data_file_ = form_name.has_value();
  form_name_ = form_name.value_or("");
  return is_data_file_;
}

bool FILLDOCUMENT::AskForOtherForm() {
  const UINT question = form_name_.empty() ? IDS_DATA_FILE_HAS_NO_FORM : IDS_ASK_OTHER_FORM;
  if (ShowMessage(FormatText(question, {form_name_}), MB_YESNO) != IDYES) return false;

  const std::optional<std::string> chosen = PromptForFormFile(FileNameOf(form_name_));
  if (chosen) form_name_ = *chosen;
  return chosen.has_value();
}

void FILLDOCUMENT::LoadDataFileValues(const std::string& path) {
  record_controller_->OnFormOpened();

  // An open editor would go on showing the default, and put it back when it is left.
  FFILLVIEW* view = GetFormView();
  FFIELD* current = view ? view->GetCurrentField() : nullptr;
  if (current) current->LeaveField(*view, LeaveMode::Abandon);

  ImportContents(ValueOrigin::Restored, path);
  // Without a database link the document goes back to the form's path and the values count as
  // unsaved, so the next Save asks for a name.
  if (GetDatabaseLinkKind() == 0) {
    ForgetDataFile();
    MarkAllFieldsModified();
  }
  if (view) view->SetCurrentField(current);
}

void FILLDOCUMENT::ForgetDataFile() {
  if (std::exchange(is_data_file_, false)) SetPathName(form_name_);
}

bool FILLDOCUMENT::OpenFormCopy(const std::string& form_path) {
  if (form_path.empty()) return false;
  // The earlier copy goes first, because its path is about to be overwritten and the file could no
  // longer be found.
  DeleteFormCopy();
  form_copy_path_ = FILENAME::MakeTemp("QLV").GetPath();
  // Deletes the copy on every early return below; it is dismissed once the form is open.
  ScopeExit discard_copy([this] { DeleteFormCopy(); });
  if (!CopyOneFile(form_path, form_copy_path_, false)) return false;
  SetFileAttributes(form_copy_path_.c_str(), FILE_ATTRIBUTE_NORMAL);  // The copy of a read-only form is read-only.
  if (!FDOCUMENT::OnOpenDocument(form_copy_path_)) return false;
  discard_copy.Dismiss();
  opened_directly_ = false;
  saved_values_are_temporary_ = false;
  return true;
}

bool FILLDOCUMENT::OpenFormDirectly(const std::string& form_path) {
  DeleteFormCopy();
  opened_directly_ = true;
  // ReadDataStream prefers the values in memory to the stream, so those of an earlier form must
  // not remain.
  values_in_memory_.reset();
  saved_values_are_temporary_ = false;
  return FDOCUMENT::OnOpenDocument(form_path);
}

void FILLDOCUMENT::DeleteFormCopy() {
  if (form_copy_path_.empty()) return;
  // The storage is released first, since it holds the file open. The path is then emptied, which
  // makes a second call do nothing.
  SetRootStorage(nullptr);
  DeleteFileAlways(std::exchange(form_copy_path_, {}));
}

void FILLDOCUMENT::LoadEmbeddedFonts() {
  // A face that the form brings makes the font cache and pool forget what they measured and made without it.
  GetEmbeddedFonts().Load(*GetRootStorage());
}

bool FILLDOCUMENT::RegisterLinkName(const std::string& path) {
  if (!RegisterIfServerAttached(path)) return false;
  link_name_ = path;
  return true;
}

void FILLDOCUMENT::OnIdle() {
  FDOCUMENT::OnIdle();
  close_confirmed_ = false;  // Whatever was to close the document has not happened.
  // link_name_ changes only when registration succeeds, so a failed one is tried again at the next
  // idle.
  if (!EqualsNoCase(link_name_, GetPathName())) RegisterLinkName(GetPathName());
}

bool FILLDOCUMENT::SaveModified() {
  if (!record_controller_) return true;
  // Scripts are asked only when the fields validate. If a script objects, the question about
  // saving the record is skipped and the closing is not confirmed.
  const bool script_objects = ValidateFields(false, false) && !record_controller_->GetScriptEvents().AskProceed();
  close_confirmed_ = !script_objects && record_controller_->QuerySaveRecord(true);
  return close_confirmed_;
}

void FILLDOCUMENT::OnCloseDocument() {
  const LibraryCall call;  // The document outlives its closing until we return.
  if (!close_confirmed_) SaveModified();
  close_confirmed_ = !DdeRefusesClose(form_name_.empty() ? std::string() : GetPathName());
  if (!close_confirmed_) {
    ResumeFilling();
    return;
  }
  // Committed while the storage is still there: DeleteFormCopy lets go of it and deletes the file.
  if (GetRootStorage()) GetRootStorage()->Commit(STGC_ONLYIFCURRENT);
  COleServerDoc::OnCloseDocument();
  DeleteFormCopy();
}
