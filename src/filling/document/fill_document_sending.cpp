// How the filler's document goes out by mail or fax.

#include <algorithm>
#include <string_view>

#include "fielddata/types/data_type.h"
#include "filling/document/fill_document.h"
#include "filling/views/fill_view.h"
#include "framework/base/library_call.h"
#include "framework/base/scope.h"
#include "framework/base/text.h"
#include "framework/commands/command_ui.h"
#include "framework/documents/frame_window.h"
#include "framework/io/path.h"
#include "framework/windows/message_box.h"
#include "framework/windows/scopes.h"
#include "links/fax/fax_manager.h"
#include "links/mail/mail_message.h"
#include "links/mail/mailer.h"
#include "links/mail/recipient_dialog.h"
#include "model/objects/field/field.h"
#include "model/system/file_name.h"
#include "model/system/user_settings.h"
#include "resources/document_ids.h"
#include "resources/mail_ids.h"

namespace {

// The value of one of the form's special fields, if it is a text.
std::string TextOfField(const FORMMODEL& model, UINT name_id) {
  const FFIELD* field = model.FindFieldByNameId(name_id);
  if (!field || !field->GetDataType()) return {};
  const FORMULA_VALUE value = field->GetDataType()->GetFormulaValue();
  return value.kind == FORMULA_VALUE::Kind::Text && value.text ? value.text : "";
}

// The one that the form names, else the one that the user gives; none when that is cancelled.
std::optional<Recipient> FindRecipient(const FORMMODEL& model, bool fax) {
  Recipient recipient{TextOfField(model, fax ? IDS_FIELD_FAX_NAME : IDS_FIELD_MAIL_NAME),
                      TextOfField(model, fax ? IDS_FIELD_FAX_NUMBER : IDS_FIELD_MAIL_ADDRESS)};
  if (recipient.IsEmpty()) {
    CRecipientDlg dialog(fax);
    if (dialog.DoModal() != IDOK) return std::nullopt;
    recipient = dialog.recipient();
  }
  if (fax && !recipient.address.empty()) recipient.address.insert(0, kFaxAddressPrefix);
  return recipient;
}

// Mail systems run their dialogs in ways of their own, some in another process, and do not always leave the owner as
// they found it.
class MailDialogScope {
 public:
  explicit MailDialogScope(HWND owner) : owner_(owner), focus_(SetFocus(nullptr)), capture_(owner) {}
  ~MailDialogScope() {
    EnableWindow(owner_, TRUE);
    SetActiveWindow(owner_);
    SetFocus(IsWindow(focus_) ? focus_ : owner_);
  }

 private:
  HWND owner_;
  HWND focus_;
  CaptureScope capture_;
};

// A form may give a name or a number of any length, but the question about them must fit on the screen, even one of
// 640 by 480 pixels: so many of the widest letter do. No real name or number is longer, so a longer one is cut, and the
// fax manager is told the same as the question shows.
constexpr size_t kLongestAskedFaxText = 48;

void CutForFaxQuestion(Recipient& recipient) {
  const size_t longest_address = std::string_view(kFaxAddressPrefix).size() + kLongestAskedFaxText;
  recipient.name.resize(std::min(recipient.name.size(), kLongestAskedFaxText));
  recipient.address.resize(std::min(recipient.address.size(), longest_address));
}

// The fax manager sends at once what it is told, so the user is first shown the number, as the fax manager would be
// told it. No is the default answer: a key pressed by habit sends nothing.
bool ConfirmFax(VLMessage& message) {
  std::string number = GetFaxNumber(message);
  if (number.empty()) number = LoadText(IDS_FAX_NUMBER_ASKED_LATER);
  const std::string question = FormatText(IDS_CONFIRM_FAX, {GetFaxRecipientName(message), number});
  return ShowMessage(question, MB_YESNO | MB_DEFBUTTON2) == IDYES;
}

SendResult SendThroughMapi(VLMessage& message, bool fax, HWND window, SendConsent consent) {
  USERSETTINGS& settings = GetUserSettings();
  const HWND owner = GetModalOwner(window);
  VLMailer mailer;
  if (const unsigned long logon = mailer.Init(HandleToUlong(owner), fax || settings.disable_cmc_mail, settings.mail)) {
    if (logon != VLMailer::kCancelled) ShowMessage(IDS_NO_MAIL_SUPPORT);
    return SendResult::NoMailSystem;
  }

  // The mail system's send dialog shows the message with its recipient and its attachment, and lets the user name
  // the recipient that nobody has named, or send the message, or not.
  const bool send_dialog = consent == SendConsent::Asked || message.nNumRecips() == 0;
  const unsigned long flags = VLMailer::kAllowLogonDialog | (send_dialog ? VLMailer::kShowSendDialog : 0);
  const unsigned long result = [&] {
    const MailDialogScope scope(owner);
    return mailer.VLSendMail(&message, flags, HandleToUlong(owner));
  }();
  if (result == VLMailer::kSuccess) return SendResult::Sent;
  if (result == VLMailer::kCancelled) return SendResult::MailCancelled;  // The user chose not to send.
  ShowMessage(IDS_SEND_MAIL_FAILED);
  return SendResult::MailFailed;
}

}  // namespace

SendResult FILLDOCUMENT::SendForm(bool other_route, bool fax, const std::string& name, const std::string& address,
                                  SendConsent consent) {
  const LibraryCall call;  // The browser may close the form while one of the dialogs is up.
  const Watched<FILLDOCUMENT> self(this);
  const Watched<FFILLVIEW> view = GetFormView();
  FFIELD* interrupted = view ? view->GetCurrentField() : nullptr;
  const std::optional<EditorSnapshot> typed = view ? view->TakeTyping() : std::nullopt;
  if (!ConfirmLeaveField(GetAppMode())) return SendResult::FieldRefused;

  std::optional<Recipient> recipient = Recipient{name, address};
  if (recipient->IsEmpty()) recipient = FindRecipient(GetFormModel(), fax);
  const SendResult result = recipient && self ? SendTo(*recipient, other_route, fax, consent) : SendResult::NoRecipient;
  if (view) view->ReturnToField(interrupted, typed);
  return result;
}

SendResult FILLDOCUMENT::SendTo(Recipient& recipient, bool other_route, bool fax, SendConsent consent) {
  VLMessage& message = GetMailMessage();
  message.InitMessage((GetMailSubjectPrefix() + GetMailFileName()).c_str(), nullptr);
  const bool by_fax_manager = fax && IsWinFaxInstalled();
  if (by_fax_manager && consent == SendConsent::Asked) CutForFaxQuestion(recipient);
  if (!recipient.IsEmpty()) message.AddRecip(recipient.name.data(), recipient.address.data(), VLMessage::kRoleTo);
  if (by_fax_manager && consent == SendConsent::Asked) {
    const Watched<FILLDOCUMENT> self(this);  // The browser may close the form while the question is up.
    if (!ConfirmFax(message) || !self) return SendResult::Declined;
  }

  if (other_route || !AttachToMailMessage(fax)) {  // No route but mail and the fax manager is offered.
    ShowMessage(IDS_NO_FILE_FOR_MAILING);
    return SendResult::NoAttachment;
  }
  // It holds what the user has entered.
  const ScopeExit remove_attachment([path = attachment_is_temporary_ ? attachment_path_ : std::string()] {
    if (!path.empty()) DeleteFileAlways(path);
  });

  const CWaitCursor wait;
  CView* view = GetActiveOrFirstView();
  CFrameWnd* frame = view ? view->GetParentFrame() : nullptr;
  if (by_fax_manager) return FaxThroughManager(message, frame);
  return SendThroughMapi(message, fax, frame ? frame->hwnd() : nullptr, consent);
}

std::string FILLDOCUMENT::GetMailFileName() const {
  if (is_data_file_) return WithoutExtension(FileNameOf(form_name_));
  const std::string name = TextOfField(GetFormModel(), IDS_FIELD_RECIPIENT_FORM);
  if (!name.empty()) return name;
  return GetPathName().empty() ? LoadText(IDS_NAMELESS_FORM) : WithoutExtension(FileNameOf(GetPathName()));
}

void FILLDOCUMENT::OnFileSendMail() {
  MarkNumberUsed();
  SendForm(false, false, {}, {}, SendConsent::Given);
}

void FILLDOCUMENT::OnFileFax() {
  MarkNumberUsed();
  SendForm(false, true, {}, {}, SendConsent::Given);
}

void FILLDOCUMENT::OnUpdateFileSendMail(CCmdUI& command) {
  USERSETTINGS& settings = GetUserSettings();
  if (!VLMailer().IsMailInstalled(settings.mail, settings.disable_cmc_mail)) RemoveCmdUIMenuItem(command);
}

void FILLDOCUMENT::OnUpdateFileFax(CCmdUI& command) {
  if (IsWinFaxInstalled()) return command.Enable();
  if (!VLMailer().IsMailInstalled(GetUserSettings().mail, 1)) RemoveCmdUIMenuItem(command);
}
