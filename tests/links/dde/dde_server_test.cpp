/*
 * Runs a DDE server and a client in one process. The client asks the System topic for its items,
 * one conversation for each, and then a topic added by the test keeps a document from closing.
 */
#include "links/dde/dde_server.h"

#include "framework/base/handle.h"
#include "support/filler_test.h"
#include "support/test_window.h"

namespace {

// A topic that wants every document to stay open.
class Keeper : public CDdeTopic {
 public:
  // The names are appended to "System" as they stand, so the leading tab is what parts them in the
  // answer to "Topics".
  std::string GetTopicNames() const override { return "\tForms"; }
  CloseAnswer OnDocumentClose(const std::string&, bool) override { return CloseAnswer::StayOpen; }
};

using DdeServerTest = FillerTest;

TEST_F(DdeServerTest, AnswersTheSystemTopicAndLetsATopicKeepADocumentOpen) {
  const TestWindow owner;
  Keeper keeper;
  app_.SetDdeServer(std::make_unique<CDdeServer>(), nullptr);
  ASSERT_EQ(GetDdeServer()->Initialize(owner.hwnd(), false), DdeResult::Done);
  GetDdeServer()->AddTopic(keeper);

  CDdeServer client;
  ASSERT_EQ(client.Initialize(owner.hwnd(), true), DdeResult::Done);
  // An object that has been initialised cannot be given the other role.
  EXPECT_EQ(client.Initialize(owner.hwnd(), false), DdeResult::Conflict);
  {
    const DdeString service(client.instance(), GetDdeServiceName());
    EXPECT_EQ(DdeConnect(client.instance(), service, DdeString(client.instance(), "Other"), nullptr), nullptr);

    const std::pair<const char*, const char*> kAnswers[] = {
        {"Topics", "System\tForms"},
        {"SysItems", "SysItems\tTopics\tStatus\tFormats\tHelp\tTopicList"},
        {"Status", "Ready"},
        {"Formats", "TEXT"},
        {"Help", "App DDE Help:\r\n\nTopicsSupported: System "},
        {"Unknown", ""},
    };
    for (const auto& [item, expected] : kAnswers) {
      // Wine follows each answer with an acknowledgement, which would be taken for the next one.
      const UniqueHandle<HCONV, ::DdeDisconnect> system(
          DdeConnect(client.instance(), service, DdeString(client.instance(), "System"), nullptr));
      ASSERT_TRUE(system);
      char answer[100] = {};
      const UniqueHandle<HDDEDATA, ::DdeFreeDataHandle> data(DdeClientTransaction(
          nullptr, 0, system, DdeString(client.instance(), item), CF_TEXT, XTYP_REQUEST, 5000, nullptr));
      // A refused request gives no data and leaves the buffer all zeros, so "Unknown" compares as
      // an empty text. The size passed keeps one byte back for the closing null.
      if (data) DdeGetData(data, reinterpret_cast<BYTE*>(answer), sizeof answer - 1, 0);
      EXPECT_STREQ(answer, expected);
    }
  }

  form_.Text("Name");
  OpenForm().OnCloseDocument();
  EXPECT_TRUE(document_);
  // The keeper is a local of this test and the server belongs to the application, so the topic is
  // taken off before it is destroyed.
  GetDdeServer()->RemoveTopic(keeper);
}

}  // namespace
