#pragma once

#include <memory>

#include "framework/base/export.h"

struct I_VLMessage;

// A mail message: its subject and text, its sender, its recipients and its attached files.
//
// The accessors can be assigned through. Any text may be null; one that is assigned must come from `malloc` and then
// belongs to the message. For an entry that does not exist they answer a spare cell, which belongs to no message.
class VELLUM_EXPORT VLMessage {
 public:
  // The roles of recipients, which are the mail system's.
  static constexpr unsigned long kRoleTo = 1;
  static constexpr unsigned long kRoleNotSet = 100;

  explicit VLMessage(I_VLMessage* body = nullptr);  // Takes the body over.
  ~VLMessage();
  VLMessage(const VLMessage&) = delete;
  VLMessage& operator=(const VLMessage&) = delete;

  // Both start the message afresh.
  void InitMessage(const char* subject, const char* text);
  void DeleteMessage();

  // A message keeps at most 32767 of each.
  void AddRecip(char* name, char* address, unsigned long role);
  void AddFileDesc(const char* path, const char* title);

  char*& szDate();
  char*& szSubject();
  char*& szMessage();
  short& nNumRecips();
  char*& szFriendlyName(int index);
  char*& szAddress(int index);
  unsigned long& nRole(int index);
  short& nNumFiles();
  char*& szPath(int index);
  char*& szTitle(int index);
  char*& szSenderFriendlyName();
  char*& szSenderAddress();

 private:
  std::unique_ptr<I_VLMessage> body_;
};
