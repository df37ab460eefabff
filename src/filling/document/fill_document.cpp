#include "filling/document/fill_document.h"

#include <algorithm>

#include "fielddata/types/data_type.h"
#include "filling/views/fill_view.h"
#include "framework/base/text.h"
#include "framework/documents/frame_window.h"
#include "framework/io/path.h"
#include "links/database/record_controller.h"
#include "links/mail/mail_message.h"
#include "model/document/filling_order.h"
#include "model/objects/core/object_list.h"
#include "model/objects/field/field.h"
#include "resources/command_ids.h"
#include "resources/filling_ids.h"

namespace {

template <class Visitor>
void ForEachValue(const FORMMODEL& model, Visitor visit) {
  for (const FFIELD* field : model.GetFillOrder()) {
    if (field && field->GetDataType()) visit(*field->GetDataType());
  }
}

}  // namespace

FILLDOCUMENT::FILLDOCUMENT() = default;

FILLDOCUMENT::~FILLDOCUMENT() { DeleteFormCopy(); }

const MessageMap& FILLDOCUMENT::GetMessageMap() const {
  static const MessageMap map = FDOCUMENT::GetMessageMap().With({
      on::Command(ID_FILE_SAVE, &FILLDOCUMENT::OnFileSave),
      on::Update(ID_FILE_SAVE, &FILLDOCUMENT::OnUpdateSaveData),
      on::Command(ID_FILE_SAVE_AS, &FILLDOCUMENT::OnFileSaveAs),
      on::Update(ID_FILE_SAVE_AS, &FILLDOCUMENT::OnUpdateSaveData),
      on::Command(ID_FILE_EXPORT, &FILLDOCUMENT::OnFileExport),
      on::Update(ID_FILE_EXPORT, &FILLDOCUMENT::OnUpdateSaveData),
      on::Command(ID_IMPORT_MAIL_MESSAGE, &FILLDOCUMENT::OnImportMailMessage),
      on::Update(ID_IMPORT_MAIL_MESSAGE, &FILLDOCUMENT::OnUpdateImportMailMessage),
      on::Command(ID_FILE_SEND_MAIL, &FILLDOCUMENT::OnFileSendMail),
      on::Update(ID_FILE_SEND_MAIL, &FILLDOCUMENT::OnUpdateSendData),
      on::Command(ID_FILE_FAX, &FILLDOCUMENT::OnFileFax),
      on::Update(ID_FILE_FAX, &FILLDOCUMENT::OnUpdateFax),
      on::Command(ID_SUMMARY_INFO, &FILLDOCUMENT::OnSummaryInfo),
      on::Ignore(ID_ATTACHMENTS),
      on::Update(ID_ATTACHMENTS, &FILLDOCUMENT::OnUpdateAttachments),
      on::Ignore(ID_ATTACH_FILE),
  });
  return map;
}

// Until the form is open there is nothing that a command could act on, so all of them end here.
bool FILLDOCUMENT::OnCmdMsg(const Command& command) {
  return !record_controller_ || record_controller_->OnCmdMsg(command) || FDOCUMENT::OnCmdMsg(command);
}

std::string FILLDOCUMENT::GetFrameTitle(const std::string& lead) {
  std::string title;
  if (!is_data_file_ && HasNoDatabaseAccess()) {
    title = '(' + LoadText(IDS_DATABASE_TITLE) + ") " + GetDatabaseTitle();
  } else {
    title = is_data_file_ ? lead : LoadText(IDS_UNTITLED);
    if (IsModified()) title += '*';
  }
  title += " - ";
  const std::string& form = form_name_.empty() ? GetPathName() : form_name_;
  return form.find('\\') == std::string::npos ? title : title + FileNameOf(form);
}

bool FILLDOCUMENT::IsModified() {
  return std::ranges::any_of(GetFormModel().GetFillOrder(), [](const FFIELD* field) {
    const DATATYPE* value = field ? field->GetDataType() : nullptr;
    return value && (value->IsDirty() || value->IsEditChanged());
  });
}

void FILLDOCUMENT::MarkAllFieldsModified() {
  ForEachValue(GetFormModel(), [](DATATYPE& value) { value.SetDirty(true); });
}

void FILLDOCUMENT::MarkValuesSaved() {
  ForEachValue(GetFormModel(), [](DATATYPE& value) { value.SetDirty(false); });
}

void FILLDOCUMENT::RestartFilling() { StartFilling(ModifiedFlags::Clear); }

void FILLDOCUMENT::ResumeFilling() { StartFilling(IsModified() ? ModifiedFlags::Keep : ModifiedFlags::Clear); }

void FILLDOCUMENT::StartFilling(ModifiedFlags modified_flags) {
  for (FORMOBJ& object : GetFormModel().GetSpecialFields().Tree()) {
    if (auto* field = dynamic_cast<FFIELD*>(&object)) field->SetUpToDate(false);
  }
  if (FFILLVIEW* view = GetFormView()) view->ActivateFirstField(modified_flags);
  if (!IsEmbedded()) SetModifiedAndUpdate(false);
  UpdateAllItems();
}

void FILLDOCUMENT::ResetFieldsToDefaults(bool take_number) {
  const uint32_t number = take_number && HasAutoIncrementField() ? TakeAutoIncrementNumber().value_or(0) : 0;
  FBASEVIEW* view = GetFormView();
  if (!view) view = dynamic_cast<FBASEVIEW*>(GetFirstView());

  const BulkRedrawScope bulk_redraw(*this);
  for (FFIELD* field : GetFormModel().GetFillOrder()) {
    if (!field) continue;
    if (field->GetDataType()) field->ResetValue(number);
    field->InvalidateValue(view);
  }
}

void FILLDOCUMENT::LockAllFields(bool locked) {
  for (FFIELD* field : GetFormModel().GetFillOrder()) {
    if (field) field->SetLocked(locked);
  }
}

FFILLVIEW* FILLDOCUMENT::GetFormView() const { return dynamic_cast<FFILLVIEW*>(GetActiveOrFirstView()); }

void FILLDOCUMENT::ActivateView(CView* view) {
  if (GetFormView()) return;
  if (!view) view = GetFirstView();
  CFrameWnd* frame = view ? view->GetParentFrame() : nullptr;
  if (!frame) return;
  frame->ActivateFrame();
  frame->SetActiveView(view);
}

void FILLDOCUMENT::BeginBulkRedraw() {
  if (bulk_redraw_depth_++ > 0) return;
  FFILLVIEW* view = GetFormView();
  if (!view) return;
  auto context = std::make_unique<DRAWCONTEXT>(view->hwnd(), view->GetSharedDC());
  if (view->PrepareDrawContextDefault(*context)) bulk_redraw_context_ = std::move(context);
  bulk_redraw_view_ = view;
  view->BeginGatheringInvalidation();
}

void FILLDOCUMENT::EndBulkRedraw() {
  if (bulk_redraw_depth_ == 0 || --bulk_redraw_depth_ > 0) return;
  bulk_redraw_context_.reset();
  if (CWnd* view = std::exchange(bulk_redraw_view_, nullptr)) view->EndGatheringInvalidation();
}

bool FILLDOCUMENT::CreateRecordController(bool stand_alone) {
  record_controller_ = std::make_unique<DATABASECONTROL>(stand_alone);
  if (!record_controller_->Attach(GetFormModel().GetLinks(), *this)) record_controller_.reset();
  return record_controller_ != nullptr;
}

bool FILLDOCUMENT::InDatabaseMode() const {
  return record_controller_ && record_controller_->IsInRecordMode() && !record_controller_->IsStandAlone();
}

bool FILLDOCUMENT::GetDatabaseModeFlag() const { return record_controller_ && record_controller_->HasNoRecord(); }

int FILLDOCUMENT::GetDatabaseLinkKind() const { return record_controller_ ? record_controller_->GetLinkKind() : 0; }

bool FILLDOCUMENT::HasNoDatabaseAccess() const { return record_controller_ && GetDatabaseLinkKind() <= 0; }

bool FILLDOCUMENT::IsDatabaseBusy() const { return record_controller_ && record_controller_->IsFormOpened(); }

std::string FILLDOCUMENT::GetDatabaseTitle() const {
  return record_controller_ ? record_controller_->GetConnectionTitle() : std::string();
}

void FILLDOCUMENT::ClearFieldColumnTypes() {
  ForEachValue(GetFormModel(), [](DATATYPE& value) { value.SetColumnLimits(SqlType{}); });
}
