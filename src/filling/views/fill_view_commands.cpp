// The commands of the filler's view. The host may close the form during any of their dialogs; the view then has no
// window.

#include <algorithm>

#include "fielddata/text/editing/edit_window.h"
#include "filling/document/fill_document.h"
#include "filling/document/filler_files.h"
#include "filling/views/date_stamp.h"
#include "filling/views/fill_view.h"
#include "filling/views/step_aside_frame.h"
#include "framework/base/text.h"
#include "framework/documents/frame_window.h"
#include "framework/io/path.h"
#include "framework/printing/print_info.h"
#include "framework/windows/message_loop.h"
#include "model/objects/field/field.h"
#include "model/system/application_services.h"
#include "resources/command_ids.h"
#include "resources/filling_ids.h"

namespace {

constexpr UINT kEditorCommands[] = {ID_EDIT_COPY, ID_EDIT_CUT, ID_EDIT_PASTE, ID_DELETE_SELECTION};

}  // namespace

const MessageMap& FFILLVIEW::GetMessageMap() const {
  static const MessageMap map = FBASEVIEW::GetMessageMap().With({
      on::Command(ID_INSERT_DATE_TIME, &FFILLVIEW::OnInsertDateTime),
      on::Update(ID_INSERT_DATE_TIME, &FFILLVIEW::OnUpdateInsertDateTime),
      on::Command(ID_FILE_PRINT, &FFILLVIEW::OnFilePrint),
      on::Command(ID_PRINT_DIRECT, &FFILLVIEW::OnPrintDirect),
      on::Command(ID_FILE_PRINT_PREVIEW, &FFILLVIEW::OnFilePrintPreview),
      on::Command(ID_PRINT_PREVIEW_AND_WAIT, &FFILLVIEW::OnPrintPreviewAndWait),
      on::Command(ID_IMPORT_CONTENTS, &FFILLVIEW::OnImportContents),
      on::Update(ID_IMPORT_CONTENTS, &FFILLVIEW::OnUpdateImportContents),
      on::Command(ID_EXPORT_CONTENTS, &FFILLVIEW::OnExportContents),
      on::Update(ID_EXPORT_CONTENTS, &FFILLVIEW::OnUpdateExportContents),
      on::Command(ID_UPDATE_FORMAT_TOOLBAR, &FFILLVIEW::UpdateFormatToolbar),
      on::Ignore(ID_UPDATE_DATABASE_TOOLBAR),
      on::Ignore(ID_PREFERENCES),
  });
  return map;
}

bool FFILLVIEW::OnCmdMsg(const Command& command) {
  CWnd* editor = std::ranges::count(kEditorCommands, command.id) ? GetCurrentEditorWindow() : nullptr;
  return editor ? editor->OnCmdMsg(command) : FBASEVIEW::OnCmdMsg(command);
}

void FFILLVIEW::UpdateViewModeCommand(CCmdUI& command) {
  if (command.id() == ID_TEST_FILL) return command.SetCheck();
  command.Enable(command.id() == ID_FORM_DESIGN);
}

void FFILLVIEW::OnInsertDateTime() {
  auto* editor = dynamic_cast<TEXTEDITWND*>(GetCurrentEditorWindow());
  if (!editor || !current_field_->GetDataType()) return;
  SYSTEMTIME now;
  GetLocalTime(&now);
  editor->InsertText(MakeDateStamp(now, *current_field_->GetDataType()));
}

void FFILLVIEW::OnUpdateInsertDateTime(CCmdUI& command) { command.Enable(GetCurrentEditorWindow() != nullptr); }

void FFILLVIEW::CommitAndPrint(void (FBASEVIEW::*print)()) {
  FILLDOCUMENT* document = GetFillDocument();
  document->MarkNumberUsed();
  const Watched<FFIELD> interrupted = current_field_;
  const std::optional<EditorSnapshot> typed = TakeTyping();
  if (!document->ConfirmLeaveField(GetAppMode())) return;
  (this->*print)();
  ReturnToField(interrupted, typed);
  if (ApplicationServices* app = GetApplicationServices()) app->SetPrinterCopies(1);
}

void FFILLVIEW::OnPrint(CDC& dc, CPrintInfo& info) {
  if (FILLDOCUMENT* document = GetFillDocument(); document && !info.IsPreview()) document->MarkNumberUsed();
  FBASEVIEW::OnPrint(dc, info);
}

void FFILLVIEW::OnFilePrintPreview() {
  if (IsPreviewOpen()) return;
  const Watched<FFIELD> interrupted = current_field_;
  std::optional<EditorSnapshot> typed = TakeTyping();
  if (!GetFillDocument()->ConfirmLeaveField(GetAppMode())) return;
  preview_field_ = interrupted;
  preview_typing_ = std::move(typed);

  // A child frame steps aside, so that the preview fills the main frame.
  auto* stepping_aside = dynamic_cast<StepAsideFrame*>(GetParentFrame());
  const Watched<CFrameWnd> child_frame = stepping_aside ? GetParentFrame() : nullptr;
  if (stepping_aside) stepping_aside->BeginPrintPreview();
  if (OpenPrintPreview()) return;
  if (child_frame) child_frame->SendMessage(WM_COMMAND, ID_PREVIEW_STARTED);
  OnEndPrintPreview();
}

void FFILLVIEW::OnEndPrintPreview() {
  FBASEVIEW::OnEndPrintPreview();
  const std::optional<EditorSnapshot> typed = std::exchange(preview_typing_, std::nullopt);
  if (FFIELD* field = std::exchange(preview_field_, nullptr)) ReturnToField(field, typed);
}

void FFILLVIEW::OnPrintPreviewAndWait() {
  OnFilePrintPreview();
  while (hwnd() && IsPreviewOpen() && PumpMessage()) {
  }
}

void FFILLVIEW::OnImportContents() {
  if (IsInAnyDatabaseMode()) return;
  const std::optional<std::string> path = PromptContentsFile(true);
  if (!path || !hwnd()) return;
  const Watched<FFIELD> interrupted = current_field_;
  Leave(LeaveMode::Quietly, ExitEvent::None);  // What was typed outlasts a file that turns out to be unreadable.
  GetFillDocument()->ImportAndRecalculate(*path);
  SetCurrentField(interrupted);
}

void FFILLVIEW::OnUpdateImportContents(CCmdUI& command) { command.Enable(!IsInAnyDatabaseMode()); }

void FFILLVIEW::OnExportContents() {
  FILLDOCUMENT* document = GetFillDocument();
  const std::optional<EditorSnapshot> typed = TakeTyping();
  InterruptedField interrupted;
  if (!document->ConfirmLeaveField(LeaveMode::WithMessages, &interrupted)) return;
  if (interrupted.field && interrupted.view == this) {
    ReturnToField(interrupted.field, typed);
  } else if (interrupted.field && interrupted.view) {
    interrupted.view->SetCurrentField(interrupted.field);
  } else {
    document->ResumeFilling();
  }
  if (document->InDatabaseMode()) return;

  const Watched<FFIELD> field = current_field_;
  const std::optional<EditorSnapshot> retyped = TakeTyping();
  if (!Leave(LeaveMode::WithMessages, ExitEvent::None)) return;
  if (const std::optional<std::string> path = PromptContentsFile(false); path && hwnd())
    document->ExportContents(*path);
  if (!field || !hwnd()) return;
  current_field_ = field;
  OpenEditor(*field);
  ResumeTyping(*field, retyped);
}

void FFILLVIEW::OnUpdateExportContents(CCmdUI& command) { command.Enable(!GetFillDocument()->InDatabaseMode()); }

std::optional<std::string> FFILLVIEW::PromptContentsFile(bool open) const {
  const std::optional<std::string> path =
      PromptForContentsFile(open, '*' + LoadText(IDS_DATA_FILE_EXTENSION), GetDataFolder(), hwnd());
  if (path) GetDataFolder() = FolderOf(*path);
  return path;
}
