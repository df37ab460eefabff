/*
 * Checks the exported mail classes: first a message on its own, then a mailer working against a
 * substitute mail library. The mailer must be initialised before it sends, and a search hands out
 * the IDs by which mails are read and deleted. Messages that it reads are given back through its
 * DeleteMessage.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "../peers/mail_library/mailbox.h"
#include "links/mail/mailer.h"

namespace {

TEST(ExportedMail, AMessageKeepsItsEntriesAndAnswersSpareCellsBeyondThem) {
  VLMessage message;
  char name[] = "Ann";
  // More than the count can say: it stops at 32767 instead of turning negative.
  for (int i = 0; i < 40000; ++i) message.AddRecip(name, nullptr, 2);
  message.AddFileDesc("C:\\a.vld", "a");
  message.szSubject() = _strdup("Order");

  EXPECT_EQ(message.nNumRecips(), 32767);
  EXPECT_STREQ(message.szFriendlyName(0), "Ann");
  EXPECT_EQ(message.nRole(0), 2u);
  EXPECT_STREQ(message.szSubject(), "Order");
  // Only path 0 exists. An index outside the entries answers a spare cell that can be written to,
  // but the next access finds it empty again.
  message.szPath(1) = name;
  EXPECT_EQ(message.szPath(1), nullptr);
  EXPECT_EQ(message.nRole(-1), 100u);
  EXPECT_EQ(message.szSenderAddress(), nullptr);

  message.DeleteMessage();
  EXPECT_EQ(message.nNumFiles(), 0);
  EXPECT_EQ(message.szSubject(), nullptr);
}

TEST(ExportedMail, AMailerSendsFindsReadsAndDeletes) {
  const MailLibrary library;
  MailSettings settings{"", MailLibrary::kName};
  const unsigned long window = HandleToUlong(GetDesktopWindow());
  {
    VLMailer mailer;
    VLMessage message;
    EXPECT_EQ(mailer.VLSendMail(&message, 0, window), VLMailer::kFailure);
    ASSERT_EQ(mailer.Init(0, 0, settings), VLMailer::kSuccess);
    for (const char* subject : {"First", "Second"}) {
      message.InitMessage(subject, "Text");
      EXPECT_EQ(mailer.VLSendMail(&message, 0, window), VLMailer::kSuccess);
    }
    EXPECT_EQ(mailer.VLSendMail(&message, 0, 0), VLMailer::kFailure);

    unsigned long id = 9;
    EXPECT_EQ(mailer.VLFindFirstMail(&id), VLMailer::kSuccess);
    EXPECT_EQ(mailer.VLFindNextMail(&id, false), VLMailer::kSuccess);
    // The failed search leaves the ID of the second mail in place, which is then read.
    EXPECT_EQ(mailer.VLFindNextMail(&id, false), VLMailer::kFailure);
    EXPECT_EQ(mailer.EndFindMail(), VLMailer::kSuccess);

    VLMessage* read = nullptr;
    EXPECT_EQ(mailer.VLReadMail(read, id, true), VLMailer::kSuccess);
    EXPECT_STREQ(read->szSubject(), "Second");
    mailer.DeleteMessage(read);
    EXPECT_EQ(mailer.VLDeleteMail(id), VLMailer::kSuccess);
    EXPECT_EQ(mailer.VLReadMail(read, id, true), VLMailer::kFailure);
    // Even a failed read supplies a message, an empty one, and it has to be deleted too.
    EXPECT_EQ(read->szSubject(), nullptr);
    mailer.DeleteMessage(read);
  }
  EXPECT_EQ(library.box().mails.size(), 1u);
  EXPECT_EQ(library.box().sessions, 0);

  // One name is far too long for a path, the other is a library that loads but has no mail
  // functions.
  for (const std::string& name : {std::string(5000, 'x'), std::string("kernel32.dll")}) {
    settings.mapi_library = name;
    EXPECT_EQ(VLMailer().Init(0, 0, settings), VLMailer::kFailure);
  }
}

}  // namespace
