#include "links/mail/mail_session.h"

#include <algorithm>
#include <span>

#include "framework/base/module.h"
#include "framework/base/scope.h"
#include "links/mail/mail_message.h"
#include "links/mail/message_body.h"
#include "model/system/mail_settings.h"

namespace {

constexpr size_t kLongestMessageId = 512;
constexpr ULONG kNoPlaceInText = 0xFFFFFFFF;

// Never called, but a library without them is not a Simple MAPI library.
constexpr const char* kOtherEntryPoints[] = {"MAPISendDocuments", "MAPISaveMail", "MAPIAddress", "MAPIDetails",
                                             "MAPIResolveName"};

I_VLRecip ToRecipient(const MapiRecipDesc& person) {
  return {person.lpszName, person.lpszAddress, person.ulRecipClass};
}

std::unique_ptr<I_VLMessage> ToBody(const MapiMessage& mail) {
  auto body = std::make_unique<I_VLMessage>();
  body->date = mail.lpszDateReceived;
  body->subject = mail.lpszSubject;
  body->text = mail.lpszNoteText;
  if (mail.lpOriginator) body->sender = ToRecipient(*mail.lpOriginator);
  for (const MapiRecipDesc& person : std::span(mail.lpRecips, mail.lpRecips ? mail.nRecipCount : 0)) {
    body->recipients.Add(ToRecipient(person));
  }
  for (const MapiFileDesc& file : std::span(mail.lpFiles, mail.lpFiles ? mail.nFileCount : 0)) {
    body->files.Add({file.lpszPathName, file.lpszFileName});
  }
  return body;
}

}  // namespace

std::string GetMailLibraryPath(const MailSettings& settings) {
  if (!settings.mapi_library.empty()) return GetSystemLibraryPath(settings.mapi_library);
  return GetProfileInt("mail", "mapi", 0) == 1 ? GetSystemLibraryPath("MAPI32.DLL") : "";
}

ULONG I_VLMailer::LoadAndLogOn(const MailSettings& settings) {
  if (Load(GetMailLibraryPath(settings))) {
    const ULONG result = log_on_(0, nullptr, nullptr, MAPI_LOGON_UI, 0, &logon_);
    if (result != SUCCESS_SUCCESS) logon_ = 0;
    return result;
  }
  Unload();
  deferred_ = false;
  return MAPI_E_FAILURE;
}

bool I_VLMailer::Load(const std::string& path) {
  Unload();
  if (!path.empty()) library_.reset(LoadLibrary(path.c_str()));
  const auto find = [this]<class Function>(Function*& entry, const char* entry_name) {
    return (entry = FindExport<Function>(library_, entry_name)) != nullptr;
  };
  const auto exists = [this](const char* entry_name) { return GetProcAddress(library_, entry_name) != nullptr; };
  return library_ && find(log_on_, "MAPILogon") && find(log_off_, "MAPILogoff") && find(send_, "MAPISendMail") &&
         find(find_next_, "MAPIFindNext") && find(read_, "MAPIReadMail") && find(delete_, "MAPIDeleteMail") &&
         find(free_buffer_, "MAPIFreeBuffer") &&
         std::all_of(std::begin(kOtherEntryPoints), std::end(kOtherEntryPoints), exists);
}

void I_VLMailer::Unload() {
  if (logon_) log_off_(std::exchange(logon_, 0), 0, 0, 0);
  library_.reset();
  found_.clear();
}

bool I_VLMailer::EnsureLogon() {
  if (!logon_) LoadAndLogOn({});
  return logon_ != 0;
}

ULONG I_VLMailer::Send(VLMessage& message, FLAGS flags, HWND window) {
  std::vector<MapiRecipDesc> recipients;
  for (int i = 0; i < message.nNumRecips(); ++i) {
    recipients.push_back({0, message.nRole(i), message.szFriendlyName(i), message.szAddress(i), 0, nullptr});
  }
  std::vector<MapiFileDesc> files;
  for (int i = 0; i < message.nNumFiles(); ++i) {
    files.push_back({0, 0, kNoPlaceInText, message.szPath(i), message.szTitle(i), nullptr});
  }
  MapiMessage mail{};
  mail.lpszSubject = message.szSubject();
  mail.lpszNoteText = message.szMessage();
  mail.nRecipCount = recipients.size();
  mail.lpRecips = recipients.data();
  mail.nFileCount = files.size();
  mail.lpFiles = files.data();
  return send_(logon_, reinterpret_cast<ULONG_PTR>(window), &mail, flags, 0);
}

ULONG I_VLMailer::FindNext(bool first, unsigned long& id) {
  if (!EnsureLogon()) return MAPI_E_FAILURE;
  if (first) found_.clear();
  if (!first && found_.empty()) return MAPI_E_FAILURE;

  std::string seed = first ? std::string() : found_.back();
  char next[kLongestMessageId + 1] = {};
  const ULONG result = find_next_(logon_, 0, nullptr, seed.data(), MAPI_LONG_MSGID, 0, next);
  if (result != SUCCESS_SUCCESS) return result;
  id = found_.size();
  found_.push_back(next);
  return result;
}

ULONG I_VLMailer::Read(unsigned long id, FLAGS flags, std::unique_ptr<I_VLMessage>& body) {
  if (!EnsureLogon() || id >= found_.size()) return MAPI_E_FAILURE;
  MapiMessage* mail = nullptr;
  const ULONG result = read_(logon_, 0, found_[id].data(), flags, 0, &mail);
  if (result != SUCCESS_SUCCESS || !mail) return result;
  const ScopeExit release([&] { free_buffer_(mail); });
  body = ToBody(*mail);
  return result;
}

ULONG I_VLMailer::Delete(unsigned long id) {
  if (!EnsureLogon() || id >= found_.size()) return MAPI_E_FAILURE;
  return delete_(logon_, 0, found_[id].data(), 0, 0);
}
