#pragma once

// How the sending of a form ended.
enum class SendResult {
  Sent = 0,
  MailFailed = 1,
  MailCancelled = 2,
  DdeFailed = 3,
  FieldRefused = 14,
  FaxWaitCancelled = 18,
  NoAttachment = 20,
  NoMailSystem = 22,
  NoFaxManagerPath = 24,
  FaxManagerDidNotStart = 25,
  NoTimer = 26,
  NoConversation = 27,
  NoRecipient = 33,
  Declined = 34,  // The user chose not to send what a form asked to send.
};
