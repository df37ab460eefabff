#include "links/mail/mailer.h"

#include <array>
#include <optional>

#include "framework/base/text.h"
#include "links/mail/mail_session.h"
#include "links/mail/message_body.h"
#include "resources/framework_ids.h"
#include "resources/mail_ids.h"

namespace {

unsigned long ToResult(ULONG mapi_result) {
  if (mapi_result == SUCCESS_SUCCESS) return VLMailer::kSuccess;
  return mapi_result == MAPI_USER_ABORT ? VLMailer::kCancelled : VLMailer::kFailure;
}

void ReportSendFailure(ULONG mapi_result) {
  std::string reason = mapi_result <= MAPI_E_NOT_SUPPORTED ? LoadText(IDS_MAPI_RESULTS + mapi_result) : std::string();
  if (reason.empty()) reason = FormatText(IDS_MAIL_ERROR_NUMBER, {std::to_string(static_cast<long>(mapi_result))});
  MessageBox(nullptr, (LoadText(IDS_MAIL_OPERATION_FAILED) + reason).c_str(), LoadText(IDS_APP_TITLE).c_str(),
             MB_TASKMODAL | MB_ICONEXCLAMATION);
}

}  // namespace

VLMailer::VLMailer() : session_(std::make_unique<I_VLMailer>()) {
  RegisterWindowMessage("Mail executable has finished sending message");
}

VLMailer::~VLMailer() = default;

void VLMailer::SetDeferred(int deferred) { session_->SetDeferred(deferred != 0); }

// The mailer has no use for the handle, and no window of its own; other modules still call both.
void VLMailer::SetInstanceHandle(void*) {}

unsigned int GetMailParentWindow() { return 0; }

int VLMailer::IsMailInstalled(MailSettings& settings, int kind) {
  static std::array<std::optional<bool>, 2> answers;
  std::optional<bool>& installed = answers[kind != 0];
  if (!installed) {
    const std::string path = GetMailLibraryPath(settings);
    installed = !path.empty() && SearchPath(nullptr, path.c_str(), nullptr, 0, nullptr, nullptr) != 0;
  }
  return *installed;
}

unsigned long VLMailer::Init(unsigned int, int, MailSettings& settings) {
  return ToResult(session_->LoadAndLogOn(settings));
}

unsigned long VLMailer::VLSendMail(VLMessage* message, unsigned long flags, unsigned long window) {
  const auto owner = static_cast<HWND>(LongToHandle(window));
  if (!message || !IsWindow(owner) || !session_->CanSend()) return kFailure;
  const FLAGS mapi_flags =
      (flags & kAllowLogonDialog ? MAPI_LOGON_UI : 0) | (flags & kShowSendDialog ? MAPI_DIALOG : 0);
  const ULONG result = session_->Send(*message, mapi_flags, owner);
  if (ToResult(result) == kFailure) ReportSendFailure(result);
  return ToResult(result);
}

unsigned long VLMailer::VLFindFirstMail(unsigned long* id) { return VLFindNextMail(id, true); }

unsigned long VLMailer::VLFindNextMail(unsigned long* id, int first) {
  return id && session_->FindNext(first, *id) == SUCCESS_SUCCESS ? kSuccess : kFailure;
}

unsigned long VLMailer::EndFindMail() { return session_->EnsureLogon() ? kSuccess : kFailure; }

unsigned long VLMailer::VLReadMail(VLMessage*& message, unsigned long id, int no_attachments) {
  std::unique_ptr<I_VLMessage> body;
  const ULONG result = session_->Read(id, no_attachments ? MAPI_SUPPRESS_ATTACH : 0, body);
  message = new VLMessage(body.release());
  return ToResult(result);
}

unsigned long VLMailer::VLDeleteMail(unsigned long id) { return ToResult(session_->Delete(id)); }

void VLMailer::DeleteMessage(VLMessage* message) { delete message; }
