#include "links/mail/mail_message.h"

#include "links/mail/message_body.h"

namespace {

template <class Entry>
char*& TextOf(Entry* entry, MailText Entry::*member) {
  static char* spare;
  return entry ? (entry->*member).chars : spare = nullptr;
}

I_VLRecip* SenderOf(I_VLMessage& body) { return body.sender ? &*body.sender : nullptr; }

}  // namespace

VLMessage::VLMessage(I_VLMessage* body) : body_(body ? body : new I_VLMessage) {}

VLMessage::~VLMessage() = default;

void VLMessage::InitMessage(const char* subject, const char* text) {
  auto body = std::make_unique<I_VLMessage>();  // The texts may be the old body's own.
  body->subject = subject;
  body->text = text;
  body_ = std::move(body);
}

void VLMessage::DeleteMessage() { InitMessage(nullptr, nullptr); }

void VLMessage::AddRecip(char* name, char* address, unsigned long role) {
  body_->recipients.Add({name, address, role});
}

void VLMessage::AddFileDesc(const char* path, const char* title) { body_->files.Add({path, title}); }

char*& VLMessage::szDate() { return body_->date.chars; }

char*& VLMessage::szSubject() { return body_->subject.chars; }

char*& VLMessage::szMessage() { return body_->text.chars; }

short& VLMessage::nNumRecips() { return body_->recipients.count; }

char*& VLMessage::szFriendlyName(int index) { return TextOf(body_->recipients.At(index), &I_VLRecip::name); }

char*& VLMessage::szAddress(int index) { return TextOf(body_->recipients.At(index), &I_VLRecip::address); }

unsigned long& VLMessage::nRole(int index) {
  static unsigned long spare;
  I_VLRecip* recipient = body_->recipients.At(index);
  return recipient ? recipient->role : spare = kRoleNotSet;
}

short& VLMessage::nNumFiles() { return body_->files.count; }

char*& VLMessage::szPath(int index) { return TextOf(body_->files.At(index), &I_VLFileDesc::path); }

char*& VLMessage::szTitle(int index) { return TextOf(body_->files.At(index), &I_VLFileDesc::title); }

char*& VLMessage::szSenderFriendlyName() { return TextOf(SenderOf(*body_), &I_VLRecip::name); }

char*& VLMessage::szSenderAddress() { return TextOf(SenderOf(*body_), &I_VLRecip::address); }
