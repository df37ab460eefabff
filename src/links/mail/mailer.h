#pragma once

#include <memory>

#include "framework/base/export.h"
#include "links/mail/mail_message.h"
#include "model/system/mail_settings.h"

class I_VLMailer;

// A session with the user's mail system, through the Simple MAPI library that it loads. Destroying it logs off.
//
// A search gives the messages that it finds the ids 0, 1, 2... They stay good until the next search begins.
class VELLUM_EXPORT VLMailer {
 public:
  // What the operations answer.
  static constexpr unsigned long kSuccess = 0;
  static constexpr unsigned long kFailure = 1;
  static constexpr unsigned long kCancelled = 2;

  // The flags of `VLSendMail`.
  static constexpr unsigned long kAllowLogonDialog = 1;
  static constexpr unsigned long kShowSendDialog = 2;

  VLMailer();
  ~VLMailer();
  VLMailer(const VLMailer&) = delete;
  VLMailer& operator=(const VLMailer&) = delete;

  // A deferred session may send without having logged on.
  void SetDeferred(int deferred);
  void SetInstanceHandle(void* instance);

  // The answer is found once for kind 0 and once for all other kinds.
  int IsMailInstalled(MailSettings& settings, int kind);

  // Loads the library and logs on.
  unsigned long Init(unsigned int window, int flags, MailSettings& settings);

  // Tells the user what went wrong, if anything did. `window` owns the mail system's dialogs.
  unsigned long VLSendMail(VLMessage* message, unsigned long flags, unsigned long window);

  unsigned long VLFindFirstMail(unsigned long* id);
  unsigned long VLFindNextMail(unsigned long* id, int first);
  unsigned long EndFindMail();

  // Always hands out a message, an empty one after a failure, for `DeleteMessage` to destroy. Attachments are written
  // to temporary files.
  unsigned long VLReadMail(VLMessage*& message, unsigned long id, int no_attachments);
  unsigned long VLDeleteMail(unsigned long id);
  void DeleteMessage(VLMessage* message);

 private:
  std::unique_ptr<I_VLMailer> session_;
};

VELLUM_EXPORT unsigned int GetMailParentWindow();
