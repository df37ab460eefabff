// A Simple MAPI library with one small mailbox.

#include <windows.h>

#include <mapi.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "mailbox.h"

#define MAIL_ENTRY extern "C" __declspec(dllexport) ULONG WINAPI

namespace {

// The one state behind all entry points. GetMailbox hands out its address, so a test can set
// results and look at what arrived.
Mailbox box;

// A message as it is handed out, together with what it points to.
struct ReadMail : MapiMessage {
  // A copy, so the strings handed out stay valid even if the mail is deleted from the box before
  // the buffer is freed.
  Mailbox::Mail mail;
  char date[20] = "1997/03/14 09:30";
  char sender_name[20] = "Ann\tLee";
  char path[MAX_PATH] = {};
  MapiRecipDesc sender{};
  MapiFileDesc file{};
};

// Ids are the mail numbers as decimal text. Text without a number reads as 0, which no sent mail
// has, since numbering starts at 1.
auto Find(const char* id) {
  return std::find_if(box.mails.begin(), box.mails.end(),
                      [&](const Mailbox::Mail& mail) { return mail.number == std::atoi(id); });
}

}  // namespace

extern "C" __declspec(dllexport) Mailbox* GetMailbox() { return &box; }

MAIL_ENTRY MAPILogon(ULONG_PTR, LPSTR, LPSTR, FLAGS, ULONG, LHANDLE* session) {
  // The running count doubles as the session handle. A refused logon changes neither the count nor
  // the caller's handle.
  if (box.logon_result == SUCCESS_SUCCESS) *session = ++box.sessions;
  return box.logon_result;
}

MAIL_ENTRY MAPILogoff(LHANDLE, ULONG_PTR, FLAGS, ULONG) {
  --box.sessions;
  return SUCCESS_SUCCESS;
}

MAIL_ENTRY MAPISendMail(LHANDLE, ULONG_PTR window, MapiMessage* message, FLAGS flags, ULONG) {
  if (box.send_result != SUCCESS_SUCCESS) return box.send_result;
  // The number is used up before the checks below. With last_number at 2, a message that the user
  // cancels takes 3 and the next one becomes 4.
  Mailbox::Mail mail{++box.last_number, message->lpszSubject ? message->lpszSubject : "", "", "", "", flags};
  // Only the first recipient and the first file are looked at.
  if (message->nRecipCount > 0) {
    if (message->lpRecips->ulRecipClass != MAPI_TO) return MAPI_E_BAD_RECIPTYPE;
    mail.recipient = message->lpRecips->lpszName + std::string(" <") + message->lpRecips->lpszAddress + '>';
  }
  if (message->nFileCount > 0) {
    // The content is read during the call, so the caller may remove the file afterwards.
    std::ifstream file(message->lpFiles->lpszPathName, std::ios::binary);
    if (!file) return MAPI_E_ATTACHMENT_NOT_FOUND;
    mail.attachment_title = message->lpFiles->lpszFileName;
    mail.attachment.assign(std::istreambuf_iterator<char>(file), {});
  }
  // The send dialog of a mail program: the message as it stands, which the user sends or cancels.
  if (flags & MAPI_DIALOG) {
    const std::string shown = "To: " + mail.recipient + "\r\nAttached: " + mail.attachment_title;
    if (MessageBox(reinterpret_cast<HWND>(window), shown.c_str(), "New Message", MB_OKCANCEL) != IDOK) {
      return MAPI_USER_ABORT;
    }
  }
  box.mails.push_back(mail);
  return SUCCESS_SUCCESS;
}

MAIL_ENTRY MAPIFindNext(LHANDLE, ULONG_PTR, LPSTR, LPSTR seed, FLAGS, ULONG, LPSTR id) {
  // An empty seed starts at the first mail, any other continues behind the mail it names. In a box
  // with 1, 2 and 3, seed "2" yields "3" and seed "3" yields MAPI_E_NO_MESSAGES.
  const auto next = *seed ? Find(seed) + 1 : box.mails.begin();
  if (next == box.mails.end()) return MAPI_E_NO_MESSAGES;
  lstrcpy(id, std::to_string(next->number).c_str());
  return SUCCESS_SUCCESS;
}

MAIL_ENTRY MAPIReadMail(LHANDLE, ULONG_PTR, LPSTR id, FLAGS flags, ULONG, MapiMessage** message) {
  if (Find(id) == box.mails.end()) return MAPI_E_INVALID_MESSAGE;
  auto* read = new ReadMail{{}, *Find(id)};
  read->lpszSubject = read->mail.subject.empty() ? nullptr : read->mail.subject.data();
  read->lpszDateReceived = read->date;
  read->sender.lpszName = read->sender_name;
  read->lpOriginator = &read->sender;
  // Without an attachment, or when the caller suppresses it, nFileCount stays 0 and no file is
  // written.
  if (!read->mail.attachment.empty() && !(flags & MAPI_SUPPRESS_ATTACH)) {
    GetTempPath(MAX_PATH, read->path);
    lstrcat(read->path, "received.tmp");
    // The stream is a temporary, so the file is closed at the end of the statement and complete
    // when the caller opens it. Each read with an attachment writes to the same path and replaces
    // the file of the one before.
    std::ofstream(read->path, std::ios::binary) << read->mail.attachment;
    read->file.lpszPathName = read->path;
    read->file.lpszFileName = read->mail.attachment_title.data();
    read->nFileCount = 1;
    read->lpFiles = &read->file;
  }
  *message = read;
  return SUCCESS_SUCCESS;
}

MAIL_ENTRY MAPIDeleteMail(LHANDLE, ULONG_PTR, LPSTR id, FLAGS, ULONG) {
  if (Find(id) == box.mails.end()) return MAPI_E_INVALID_MESSAGE;
  box.mails.erase(Find(id));
  return SUCCESS_SUCCESS;
}

MAIL_ENTRY MAPIFreeBuffer(void* buffer) {
  // The caller holds a pointer to the MapiMessage part. MapiMessage has no virtual destructor, so
  // the way back to ReadMail is needed to free the strings and the whole block.
  delete static_cast<ReadMail*>(static_cast<MapiMessage*>(buffer));
  return SUCCESS_SUCCESS;
}

// The remaining calls refuse without touching the box.
MAIL_ENTRY MAPISendDocuments(ULONG_PTR, LPSTR, LPSTR, LPSTR, ULONG) { return MAPI_E_NOT_SUPPORTED; }
MAIL_ENTRY MAPISaveMail(LHANDLE, ULONG_PTR, MapiMessage*, FLAGS, ULONG, LPSTR) { return MAPI_E_NOT_SUPPORTED; }
MAIL_ENTRY MAPIAddress(LHANDLE, ULONG_PTR, LPSTR, ULONG, LPSTR, ULONG, MapiRecipDesc*, FLAGS, ULONG, ULONG*,
                       MapiRecipDesc**) {
  return MAPI_E_NOT_SUPPORTED;
}
MAIL_ENTRY MAPIDetails(LHANDLE, ULONG_PTR, MapiRecipDesc*, FLAGS, ULONG) { return MAPI_E_NOT_SUPPORTED; }
MAIL_ENTRY MAPIResolveName(LHANDLE, ULONG_PTR, LPSTR, FLAGS, ULONG, MapiRecipDesc**) { return MAPI_E_NOT_SUPPORTED; }
