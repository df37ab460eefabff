#pragma once

#include <windows.h>

#include <mapi.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/base/handle.h"

class VLMessage;
struct I_VLMessage;
struct MailSettings;

// Where the Simple MAPI library is loaded from; empty when the system has none.
std::string GetMailLibraryPath(const MailSettings& settings);

// The loaded Simple MAPI library and the logon to it. Operations answer the library's own result codes.
class I_VLMailer {
 public:
  ~I_VLMailer() { Unload(); }

  void SetDeferred(bool deferred) { deferred_ = deferred; }
  ULONG LoadAndLogOn(const MailSettings& settings);

  // Logs on to the system's own library unless there is a logon already.
  bool EnsureLogon();
  bool CanSend() const { return library_ && (logon_ || deferred_); }

  ULONG Send(VLMessage& message, FLAGS flags, HWND window);
  ULONG FindNext(bool first, unsigned long& id);
  ULONG Read(unsigned long id, FLAGS flags, std::unique_ptr<I_VLMessage>& body);
  ULONG Delete(unsigned long id);

 private:
  bool Load(const std::string& path);
  void Unload();

  UniqueModule library_;
  LHANDLE logon_ = 0;
  bool deferred_ = false;
  std::vector<std::string> found_;  // The mail system's ids of the last search's messages.

  LPMAPILOGON log_on_ = nullptr;
  LPMAPILOGOFF log_off_ = nullptr;
  LPMAPISENDMAIL send_ = nullptr;
  LPMAPIFINDNEXT find_next_ = nullptr;
  LPMAPIREADMAIL read_ = nullptr;
  LPMAPIDELETEMAIL delete_ = nullptr;
  LPMAPIFREEBUFFER free_buffer_ = nullptr;
};
