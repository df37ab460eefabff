// The filler's side of mail and fax: it mails the values, faxes the form with them, and imports mailed values.

#include "filling/document/fill_document.h"
#include "filling/views/fill_view.h"
#include "framework/base/library_call.h"
#include "framework/base/scope.h"
#include "framework/base/text.h"
#include "framework/commands/command_ui.h"
#include "framework/io/path.h"
#include "framework/windows/message_box.h"
#include "links/database/record_controller.h"
#include "links/fax/fax_manager.h"
#include "links/mail/import_dialog.h"
#include "links/mail/mail_message.h"
#include "links/mail/mailer.h"
#include "model/document/file/summary_library.h"
#include "model/objects/field/field.h"
#include "model/system/application_services.h"
#include "model/system/file_name.h"
#include "model/system/user_settings.h"
#include "resources/mail_ids.h"

namespace {

// The temporary files into which the mail system has written the message's attachments.
std::vector<std::string> FetchAttachments(VLMailer& mailer, unsigned long id) {
  VLMessage* read = nullptr;
  mailer.VLReadMail(read, id, /*no_attachments=*/false);
  const std::unique_ptr<VLMessage> mail(read);
  std::vector<std::string> paths;
  for (int i = 0; i < mail->nNumFiles() && mail->szPath(i); ++i) paths.push_back(mail->szPath(i));
  return paths;
}

}  // namespace

VLMessage& FILLDOCUMENT::GetMailMessage() {
  if (!mail_message_) mail_message_ = std::make_unique<VLMessage>();
  return *mail_message_;
}

std::string FILLDOCUMENT::GetMailSubjectPrefix() const { return LoadText(IDS_CONTENTS_MAIL_SUBJECT_PREFIX); }

bool FILLDOCUMENT::AttachToMailMessage(bool fax) {
  // Writing the values counts as saving them, but the user gets no copy. They are marked again before the sending
  // begins, since the browser may close the form during any of its dialogs.
  const ScopeExit keep_modified([this, was_modified = IsModified()] {
    if (was_modified) MarkAllFieldsModified();
  });
  if (fax) return SaveFieldValues() && AttachFormForFax();

  const std::string extension = std::string(".") + kDataExtension;
  const std::string path = FILENAME::MakeTemp("afx", extension).GetPath();
  if (path.empty()) return false;
  if (!SaveFieldValues(path)) {
    DeleteFileAlways(path);
    return false;
  }
  AttachFile(path, WithoutExtension(FileNameOf(GetPathName())) + extension, /*temporary=*/true);
  return true;
}

// The file at the path never holds the form with its values, so a copy is made, but for the fax manager: it is sent
// the printed pages, and only takes the file's name from the attachment.
bool FILLDOCUMENT::AttachFormForFax() {
  if (IsWinFaxInstalled()) {
    AttachFile(GetPathName(), GetAttachmentTitle(), false);
    return true;
  }
  if (!SaveTempCopy()) return false;
  AttachFile(GetTempFilePath(), GetAttachmentTitle(), true);
  return true;
}

std::string FILLDOCUMENT::GetAttachmentTitle() const {
  if (!GetPathName().empty()) return FileNameOf(GetPathName());
  const std::string title = GetPlainTitle();
  return title.find('.') == std::string::npos ? title + GetFileExtension() : title;
}

void FILLDOCUMENT::AttachFile(const std::string& path, const std::string& title, bool temporary) {
  GetMailMessage().AddFileDesc(path.c_str(), title.c_str());
  attachment_path_ = path;
  attachment_is_temporary_ = temporary;
}

void FILLDOCUMENT::OnImportMailMessage() {
  const LibraryCall call;
  const Watched<FILLDOCUMENT> self(this);
  VLMailer mailer;
  const unsigned long logon = mailer.Init(HandleToUlong(GetModalOwner()), 0, GetUserSettings().mail);
  if (logon == VLMailer::kFailure) ShowMessage(IDS_INVALID_MAIL_LIBRARY);
  if (logon != VLMailer::kSuccess) return;

  CImportMessageDlg dialog(mailer, WithoutExtension(FileNameOf(is_data_file_ ? form_name_ : GetPathName())));
  if (dialog.DoModal() != IDOK || !self) return;
  const std::vector<std::string> attachments = FetchAttachments(mailer, dialog.message_id());
  const ScopeExit remove_attachments([&] { std::for_each(attachments.begin(), attachments.end(), DeleteFileAlways); });
  if (!attachments.empty() && ImportAttachment(attachments.front()) && dialog.delete_on_import()) {
    mailer.VLDeleteMail(dialog.message_id());
  }
}

bool FILLDOCUMENT::ImportAttachment(const std::string& path) {
  const Watched<FFILLVIEW> view = GetFormView();
  FFIELD* interrupted = view ? view->GetCurrentField() : nullptr;
  if (interrupted) interrupted->LeaveField(*view, LeaveMode::Quietly);  // The file may turn out to be no good.
  const bool imported = [&] {
    const BulkRedrawScope redraw(*this);
    return ImportAndRecalculate(path);
  }();
  if (view) view->SetCurrentField(interrupted);
  return imported;
}

void FILLDOCUMENT::OnSummaryInfo() {
  void* information = GetFormModel().GetSummaryInfo(GetRootStorage());
  if (information && GetSummaryInfoLibrary()) GetSummaryInfoLibrary()->DoDialog(information, /*read_only=*/true);
}

void FILLDOCUMENT::OnUpdateSendData(CCmdUI& command) {
  if (GetDatabaseLinkKind() == 0 && InDatabaseMode()) return command.Enable(false);
  OnUpdateFileSendMail(command);
}

void FILLDOCUMENT::OnUpdateFax(CCmdUI& command) {
  command.Enable(!InDatabaseMode());
  OnUpdateFileFax(command);
}

void FILLDOCUMENT::OnUpdateImportMailMessage(CCmdUI& command) {
  USERSETTINGS& settings = GetUserSettings();
  if (!VLMailer().IsMailInstalled(settings.mail, settings.disable_cmc_mail)) return RemoveCmdUIMenuItem(command);
  command.Enable((record_controller_ && record_controller_->IsStandAlone()) || GetDatabaseLinkKind() != 0);
}

void FILLDOCUMENT::OnUpdateAttachments(CCmdUI& command) { command.Enable(false); }
