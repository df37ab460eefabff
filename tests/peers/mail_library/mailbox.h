#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "framework/base/handle.h"

// The state of the stand-in mail library. Whatever is sent arrives in the same box.
struct Mailbox {
  struct Mail {
    int number = 0;
    std::string subject;
    std::string recipient;  // "name <address>"
    std::string attachment_title;
    std::string attachment;
    unsigned long flags = 0;
  };

  std::vector<Mail> mails;
  int last_number = 0;
  int sessions = 0;
  unsigned long logon_result = 0;
  unsigned long send_result = 0;
};

// Keeps the library loaded, with an empty box.
class MailLibrary {
 public:
  static constexpr char kName[] = "peers\\mail_library.dll";

  MailLibrary() { box() = {}; }

  Mailbox& box() const { return *FindExport<Mailbox*()>(module_, "GetMailbox")(); }

 private:
  UniqueModule module_{LoadLibrary(kName)};
};
