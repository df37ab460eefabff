#include "links/database/record_controller.h"

#include "filling/document/fill_document.h"
#include "framework/base/text.h"
#include "framework/io/path.h"
#include "framework/windows/message_box.h"
#include "model/document/file/link_list.h"
#include "model/document/formula_bridge.h"
#include "model/system/application_services.h"
#include "resources/command_ids.h"
#include "resources/filling_ids.h"

const MessageMap& DATABASECONTROL::GetMessageMap() const {
  static const MessageMap map = CCmdTarget::GetMessageMap().With({
      on::Command(ID_FORM_OPENED, &DATABASECONTROL::OnFormOpened),
      on::Command(ID_NEXT_RECORD, &DATABASECONTROL::OnNextRecord),
      on::Update(ID_NEXT_RECORD, &DATABASECONTROL::OnUpdateNextRecord),
      on::Command(ID_CLEAR_VALUES, &DATABASECONTROL::OnClearValues),
      on::Update(ID_CLEAR_VALUES, &DATABASECONTROL::OnUpdateClearValues),
      on::Command(ID_SAVE_VALUES, &DATABASECONTROL::OnSaveValues),
      on::Update(ID_SAVE_VALUES, &DATABASECONTROL::OnUpdateSaveValues),
      on::Command(ID_RELOAD_VALUES, &DATABASECONTROL::OnReloadValues),
      on::Update(ID_RELOAD_VALUES, &DATABASECONTROL::OnUpdateSaveValues),
  });
  return map;
}

bool DATABASECONTROL::Attach(const DBLINKLIST& links, FILLDOCUMENT& document) {
  document_ = &document;
  const DBLINK* link = links.FindStartLink();
  if (!link) return false;
  ApplyLink(*link);
  if (GetLinkKind() != 0) stand_alone_ = false;
  return true;
}

void DATABASECONTROL::ApplyLink(const DBLINK& link) {
  document_->ClearFieldColumnTypes();
  no_record_ = link.kind == 0;
  if (!no_record_) link_ = &link;
}

int DATABASECONTROL::GetLinkKind() const { return link_ ? link_->kind : 1; }

std::string DATABASECONTROL::GetConnectionTitle() const { return link_ ? link_->title : std::string(); }

void DATABASECONTROL::OnFormOpened() {
  // Frames and documents each announce the form. The first to do so may have come before there was a view to fill in.
  if (std::exchange(form_opened_, true)) {
    document_->ResumeFilling();
    return;
  }
  record_mode_ = GetLinkKind() == 0;
  if (record_mode_) return;

  document_->LockAllFields(false);
  stand_alone_ = false;
  // In the browser the fields have their values by now, which may be entries that the user has had retrieved.
  if (IsStandAloneApplication()) {
    if (!document_->IsDataFile()) script_events_.SetPending();
    ResetRecord();
    if (document_->GetRememberedPath().empty()) document_->ImportContents(ValueOrigin::Restored);
  }
  ShowRecord();
}

void DATABASECONTROL::ResetRecord() {
  document_->ResetFieldsToDefaults(true);
  script_events_.FirePending();
}

void DATABASECONTROL::ShowRecord() {
  document_->GetFormModel().GetFormulas().SetAllOutOfDate();
  document_->RestartFilling();
}

void DATABASECONTROL::ShowNewRecord() {
  script_events_.SetPending();
  ResetRecord();
  ShowRecord();
}

bool DATABASECONTROL::QuerySaveRecord(bool ask) {
  const Watched<FILLDOCUMENT> document(document_);
  const int answer = !document->IsModified() ? IDNO : ask ? AskToSave() : IDYES;
  if (!document) return false;

  if (answer == IDNO) {
    document->ReleaseAutoIncNumber();
  } else if (answer != IDYES || !document->OnFileSave()) {
    return false;
  }
  return document && document->ConfirmLeaveField(LeaveMode::Abandon);
}

int DATABASECONTROL::AskToSave() const {
  document_->ActivateView();
  const std::string question = document_->IsDataFile()
                                   ? FormatText(IDS_ASK_TO_SAVE, {FileNameOf(document_->GetPathName())})
                                   : LoadText(IDS_ASK_SAVE_CONTENTS);
  return ShowMessage(question, MB_YESNOCANCEL);
}

void DATABASECONTROL::OnNextRecord() {
  if (GetLinkKind() != 0 && QuerySaveRecord(false)) ShowNewRecord();
}

void DATABASECONTROL::OnClearValues() {
  if (!QuerySaveRecord(true)) return;
  document_->ForgetDataFile();
  ShowNewRecord();
  document_->RegisterLinkName(document_->GetPathName());
}

void DATABASECONTROL::OnSaveValues() {
  if (!document_->ConfirmLeaveField(GetAppMode())) return;
  document_->SaveFieldValues();
  document_->ResumeFilling();
}

// Without saved values, only the defaults would come back.
void DATABASECONTROL::OnReloadValues() {
  if (!document_->HasSavedValues()) return;
  document_->ConfirmLeaveField(LeaveMode::Abandon);
  document_->ResetFieldsToDefaults(GetLinkKind() != 0);
  document_->ImportContents(ValueOrigin::Restored);
  ShowRecord();
  if (document_->AreSavedValuesTemporary()) document_->MarkAllFieldsModified();
}

// Only a real database has a next record.
void DATABASECONTROL::OnUpdateNextRecord(CCmdUI& command) {
  command.Enable(GetLinkKind() == 0 && (!record_mode_ || stand_alone_));
}

void DATABASECONTROL::OnUpdateClearValues(CCmdUI& command) { command.Enable(GetLinkKind() != 0 || stand_alone_); }

void DATABASECONTROL::OnUpdateSaveValues(CCmdUI& command) { command.Enable(GetLinkKind() != 0); }
