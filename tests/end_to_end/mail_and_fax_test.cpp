#include <windows.h>

#include <mapi.h>

#include "framework/base/module.h"
#include "framework/io/compound_file.h"
#include "framework/windows/list_controls.h"
#include "framework/windows/window.h"
#include "model/objects/buttons/actions/send_actions.h"
#include "model/objects/buttons/actions/set_field_action.h"
#include "model/objects/field/field.h"
#include "model/system/file_name.h"
#include "peers/mail_library/mailbox.h"
#include "resources/command_ids.h"
#include "resources/document_ids.h"
#include "resources/framework_ids.h"
#include "resources/mail_ids.h"
#include "sample/form_builder.h"
#include "support/browser_test.h"
#include "support/compound_file_bytes.h"
#include "support/printed_pages.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr CRect kMailButton{6000, 720, 7500, 1100};
constexpr CRect kFaxButton = kMailButton + CPoint(0, 720);
constexpr CRect kSubmitButton = kMailButton + CPoint(0, 1440);
constexpr CRect kSeveralButton = kMailButton + CPoint(2000, 0);
constexpr CRect kAnybodyButton = kMailButton + CPoint(2000, 720);
constexpr CRect kPicture{6000, 3000, 7440, 4440};
constexpr char kAskToSave[] = "Do you want to save information";
constexpr int kMessageBoxText = 0xFFFF;  // The id of a message box's text.

// What `text` holds between `before` and the next `after`.
std::string Between(const std::string& text, const std::string& before, const std::string& after) {
  // From "Recipient: The Desk\r\nFax number: 555-0142" it takes "The Desk" as what follows
  // "Recipient: " up to the line break. Without `before` the answer is empty. Without `after` the
  // count becomes larger than the text, and substr() gives the rest, so the number on the last
  // line is found as well.
  const size_t start = text.find(before);
  if (start == text.npos) return {};
  const size_t from = start + before.size();
  return text.substr(from, text.find(after, from) - from);
}

class MailAndFax : public BrowserTest {
 protected:
  MailAndFax() {
    // Has to come before Restart(), so that the library runs with the entry from its start.
    WritePrivateProfileString("mail", "MAPIDLLNAME32", (GetModuleDirectory() + '\\' + MailLibrary::kName).c_str(),
                              "NPVELLUM.INI");
    Restart();
    FormBuilder form;
    form.Text("Name");
    form.Number("Qty").Default("1");
    form.Number("Total").Formula("Qty*2");
    form.Picture(MakeSolidDib({4, 4}, kRed), kPicture);
    form.Button("Mail", kMailButton).Action(std::make_unique<EMAIL_ACTION>("Sales", "SMTP:sales@example.com"));
    // The quotation marks and the line break are there on purpose: they have a meaning in the
    // command to the fax manager, which has to come out as plain "The Desk". A mail keeps them.
    form.Button("Fax", kFaxButton).Action(std::make_unique<FAX_ACTION>("The \"Desk\"\n", "555-0142"));
    form.Button("Send", kSubmitButton).Submit("http://example.com/");
    form.Button("Several", kSeveralButton)
        .Action(std::make_unique<EMAIL_ACTION>("", "SMTP:a@example.com; SMTP:b@example.com"));
    form.Button("Anybody", kAnybodyButton).Action(std::make_unique<EMAIL_ACTION>());
    form.Save(path_);
  }

  ~MailAndFax() override {
    // Closing may ask whether to save, depending on what the test left in the form, so the answer
    // is settled beforehand.
    AllowMessages(IDNO);
    browser_->ClosePage();
    // Checked only after the page is closed: by then the files made for sending must be gone and
    // each mail session ended.
    EXPECT_EQ(SystemTemporaryFiles(), temporary_files_);
    EXPECT_EQ(box_.sessions, 0);
    // Without a key this deletes the whole section, so that the next test finds no fax manager.
    WriteProfileString("WinFax", nullptr, nullptr);
  }

  void OpenAndFill() {
    ASSERT_TRUE(browser_->Open(path_));
    // Opening leaves Name current. The tab goes on to Qty, where 4 replaces the default, so Total
    // becomes 8.
    Type("Ann\t4");
  }

  std::string Values() {
    // Read by way of a submit, so what is compared is what the form would really send, with the
    // current field's text included.
    browser_->ClickPage(kSubmitButton.CenterPoint());
    return browser_->LastPostedPairs();
  }

  static void ExpectRecipientDialog(std::string name, std::string address, std::function<void(HWND)> then = {}) {
    // Captures copies, because the dialog comes up only after this function has returned.
    ExpectDialog([=](HWND dialog) {
      SetDlgItemText(dialog, IDC_RECIPIENT_NAME, name.c_str());
      SetDlgItemText(dialog, IDC_RECIPIENT_ADDRESS, address.c_str());
      if (!then) return PushButton(dialog, IDOK);
      // Sent, not posted: what the dialog says to a refused OK is over when this returns, and
      // `then` finds the dialog still open. It has to close it itself.
      SendMessage(dialog, WM_COMMAND, IDOK, 0);
      then(dialog);
    });
  }

  const MailLibrary mail_library_;
  Mailbox& box_ = mail_library_.box();
  const std::string path_ = folder_ / "Order.vlm";
  // Taken before the constructor's body runs, so files left over by other programs do not count.
  const std::set<std::string> temporary_files_ = SystemTemporaryFiles();
};

TEST_F(MailAndFax, MailedValuesAreImportedIntoAFreshForm) {
  OpenAndFill();
  ExpectMessageAnsweredByKey("To: Sales <SMTP:sales@example.com>\r\nAttached: Order.vld", VK_RETURN);
  browser_->ClickPage(kMailButton.CenterPoint());
  ASSERT_EQ(box_.mails.size(), 1u);
  EXPECT_EQ(box_.mails[0].subject, "Form Content Message: Order");
  EXPECT_EQ(box_.mails[0].recipient, "Sales <SMTP:sales@example.com>");
  EXPECT_EQ(box_.mails[0].attachment_title, "Order.vld");
  ExpectMessage(kAskToSave, IDNO);  // Mailing is not saving.
  ASSERT_TRUE(browser_->Open(path_));

  // The mail just sent is now the last of four. Before it stand one without a subject, one for
  // another form, and one whose subject fits but whose attachment holds no values.
  box_.mails.insert(box_.mails.begin(), {{10, "", "", "", "", 0},
                                         {11, "Form Content Message: Other", "", "", "", 0},
                                         {12, "Form Content Message: ORDER", "", "x", "No values", 0}});
  const auto import_line = [&](int line) {
    ExpectDialog([line](HWND dialog) {
      CListBox list(GetDlgItem(dialog, IDC_MESSAGE_LIST));
      // Only the mails for this form are listed at first, and "ORDER" counts as "Order". After the
      // click on all messages there are three lines; the mail without a subject is still left out.
      EXPECT_EQ(list.GetCount(), 2);
      SendMessage(dialog, WM_COMMAND, IDC_ALL_MESSAGES, 0);
      EXPECT_EQ(list.GetText(0), "Form Content Message: Other\tAnn Lee\t1997/03/14 09:30");
      list.SetCurSel(line);
      CheckDlgButton(dialog, IDC_DELETE_ON_IMPORT, BST_CHECKED);
      PushButton(dialog, IDOK);
    });
    browser_->SendCommand(ID_IMPORT_MAIL_MESSAGE);
  };
  import_line(0);  // No attachment.
  import_line(1);  // Not a values file.
  // Deleting was asked for both times, but a mail whose import failed has to stay. The form keeps
  // its defaults, 1 and 2.
  EXPECT_EQ(box_.mails.size(), 4u);
  EXPECT_EQ(Values(), "qty=1&total=2");
  // The third line is the mail sent above. Its values arrive, and only now is a mail deleted,
  // which leaves three.
  import_line(2);
  EXPECT_EQ(box_.mails.size(), 3u);
  EXPECT_EQ(Values(), "name=Ann&qty=4&total=8");
}

// The page chooses the form, and with it whom its buttons send the user's entries to. So they go only from the mail
// system's own send dialog, which shows the user whom to and what, and sends nothing unless the user sends it.
TEST_F(MailAndFax, AFormInThePageIsMailedOnlyFromTheMailSystemsSendDialog) {
  OpenAndFill();
  constexpr char kToSales[] = "To: Sales <SMTP:sales@example.com>\r\nAttached: Order.vld";
  // Escape stands for the user closing the send dialog without sending, and no mail may result.
  ExpectMessageAnsweredByKey(kToSales, VK_ESCAPE);
  browser_->ClickPage(kMailButton.CenterPoint());
  EXPECT_TRUE(box_.mails.empty());

  ExpectMessageAnsweredByKey(kToSales, VK_RETURN);
  browser_->ClickPage(kMailButton.CenterPoint());
  ExpectMessageAnsweredByKey("To:  <SMTP:a@example.com; SMTP:b@example.com>\r\nAttached: Order.vld", VK_RETURN);
  browser_->ClickPage(kSeveralButton.CenterPoint());
  ExpectRecipientDialog("Bob", "SMTP:bob@example.com");  // A button that names nobody.
  ExpectMessageAnsweredByKey("To: Bob <SMTP:bob@example.com>\r\nAttached: Order.vld", VK_RETURN);
  browser_->ClickPage(kAnybodyButton.CenterPoint());
  ExpectMessageAnsweredByKey("<FAX:555-0142>\r\nAttached: Order.vlm", VK_RETURN);  // Without a fax manager.
  browser_->ClickPage(kFaxButton.CenterPoint());

  FormBuilder named;  // It names the recipient in the form's own field for that, not in the mail action.
  named.Text("Name");
  // Looks the field up by the id of its name, since the action needs the field's number.
  const uint16_t address = named.model().FindFieldByNameId(IDS_FIELD_MAIL_ADDRESS)->GetFieldId();
  named.Button("Mail", kMailButton)
      .Action(std::make_unique<SETFIELD_ACTION>(address, "SMTP:field@example.com"))
      .Action(std::make_unique<EMAIL_ACTION>());
  named.Save(folder_ / "Named.vlm");
  ExpectMessage(kAskToSave, IDNO);
  ASSERT_TRUE(browser_->Open(folder_ / "Named.vlm"));
  ExpectMessageAnsweredByKey("To:  <SMTP:field@example.com>\r\nAttached: Named.vld", VK_RETURN);
  browser_->ClickPage(kMailButton.CenterPoint());

  std::vector<std::string> recipients;
  for (const Mailbox::Mail& mail : box_.mails) {
    recipients.push_back(mail.recipient);
    // MAPI_DIALOG is the flag that makes the mail system show its send dialog. A form's button
    // must set it whether the recipient came from the action, a field or the user.
    EXPECT_EQ(mail.flags, static_cast<unsigned long>(MAPI_LOGON_UI | MAPI_DIALOG)) << mail.recipient;
  }
  // Five mails, although six sends were begun: the one ended by Escape is not among them.
  EXPECT_THAT(
      recipients,
      testing::ElementsAre("Sales <SMTP:sales@example.com>", " <SMTP:a@example.com; SMTP:b@example.com>",
                           "Bob <SMTP:bob@example.com>", "The \"Desk\"\n <FAX:555-0142>", " <SMTP:field@example.com>"));
}

// The user who chooses the command sends the form, to whom the user says.
TEST_F(MailAndFax, TheDialogAsksForAUsableAddress) {
  OpenAndFill();
  // Without "SMTP:" in front the address is refused. The information dialog comes up inside the OK
  // that is sent and is answered there; after that the first dialog must still be open.
  ExpectRecipientDialog("Bob", "bob@example.com", [](HWND dialog) {
    EXPECT_EQ(GetWindowTextOf(dialog), "EMail Address");
    // Leaves the recipient to the mail system's dialog, so the name can no longer be entered here.
    SendDlgItemMessage(dialog, IDC_RECIPIENT_LATER, BM_CLICK, 0, 0);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_RECIPIENT_NAME)));
    PushButton(dialog, IDOK);
  });
  ExpectDialog([](HWND information) {
    EXPECT_EQ(GetWindowTextOf(information), "EMail and Fax Information");
    PushButton(information, IDOK);
  });
  ExpectMessageAnsweredByKey("To: \r\nAttached: Order.vld", VK_RETURN);  // Where the user names the recipient.
  browser_->SendCommand(ID_FILE_SEND_MAIL);
  ExpectRecipientDialog("Bob", "SMTP:bob@example.com");
  browser_->SendCommand(ID_FILE_SEND_MAIL);
  ASSERT_EQ(box_.mails.size(), 2u);
  EXPECT_EQ(box_.mails[0].recipient, "");
  // Nobody is named yet, so the send dialog has to come up. The second mail, with a recipient that
  // the user typed, goes without it.
  EXPECT_EQ(box_.mails[0].flags, static_cast<unsigned long>(MAPI_LOGON_UI | MAPI_DIALOG));
  EXPECT_EQ(box_.mails[1].recipient, "Bob <SMTP:bob@example.com>");
  EXPECT_EQ(box_.mails[1].flags, static_cast<unsigned long>(MAPI_LOGON_UI));

  ExpectDialog([](HWND dialog) { PushButton(dialog, IDCANCEL); });
  browser_->SendCommand(ID_FILE_SEND_MAIL);
  // The keys go to the field that was current before the dialog: a 2 behind the 4 makes 42, and
  // the total 84.
  Press(VK_END);
  Type("2");
  EXPECT_EQ(Values(), "name=Ann&qty=42&total=84");
}

// The user who cancels the mail system's dialog chose not to send: nothing failed, so nothing is said and the form
// stays as it was, whichever way the send began.
TEST_F(MailAndFax, ACancelledSendIsNoFailure) {
  OpenAndFill();
  const auto later = [](HWND dialog) {
    SendDlgItemMessage(dialog, IDC_RECIPIENT_LATER, BM_CLICK, 0, 0);
    PushButton(dialog, IDOK);
  };
  // `asks_recipient` marks the ways on which the library's own dialog comes before that of the
  // mail system.
  const struct {
    std::function<void()> begin;
    bool asks_recipient;
  } kRoads[] = {
      {[&] { browser_->ClickPage(kMailButton.CenterPoint()); }, false},
      {[&] { browser_->ClickPage(kFaxButton.CenterPoint()); }, false},  // By mail, without a fax manager.
      {[&] { browser_->ClickPage(kAnybodyButton.CenterPoint()); }, true},
      {[&] { browser_->SendCommand(ID_FILE_SEND_MAIL); }, true},
      {[&] { browser_->SendCommand(ID_FILE_FAX); }, true},
  };
  for (const auto& road : kRoads) {
    if (road.asks_recipient) ExpectDialog(later);
    // Cut off before the last letter, so that it fits Order.vld of the mails as well as Order.vlm
    // of the faxes.
    ExpectMessageAnsweredByKey("Attached: Order.vl", VK_ESCAPE);
    road.begin();
  }
  box_.send_result = MAPI_USER_ABORT;  // The user cancels the mail system's logon, which the send itself asks for.
  // With a recipient given there is no send dialog to cancel, so the result comes from the send
  // itself.
  ExpectRecipientDialog("Bob", "SMTP:bob@example.com");
  browser_->SendCommand(ID_FILE_SEND_MAIL);
  EXPECT_TRUE(box_.mails.empty());
  Press(VK_END);
  Type("2");
  EXPECT_EQ(Values(), "name=Ann&qty=42&total=84");
}

TEST_F(MailAndFax, FailuresAreNamed) {
  OpenAndFill();
  // Login failure and unknown recipient have texts of their own; for 7 and 27 the user is told the
  // bare number.
  const std::pair<unsigned long, const char*> kFailures[] = {{3, "MAPI_E_LOGIN_FAILURE"},
                                                             {14, "The name of the recipient is not recognised."},
                                                             {7, "Error Number: 7"},
                                                             {27, "Error Number: 27"}};
  for (const auto& [result, text] : kFailures) {
    box_.send_result = result;
    ExpectMessage(std::string("A mail operation has failed.\r\nError Information:\r\n") + text);
    // Two messages for each failure, the reason first and then what it prevented.
    ExpectMessage("Send Mail failed to send message.");
    browser_->ClickPage(kMailButton.CenterPoint());
  }
  box_.logon_result = 1;  // Cancelled, which needs no message.
  browser_->ClickPage(kMailButton.CenterPoint());
  // The same failed logon is reported in different words when sending and when importing.
  box_.logon_result = 3;
  ExpectMessage("Unable to load mail system support.");
  browser_->ClickPage(kMailButton.CenterPoint());
  ExpectMessage("Mail system DLL is invalid.");
  browser_->SendCommand(ID_IMPORT_MAIL_MESSAGE);

  // A version in this section is what makes the library take the fax manager as installed. Nothing
  // else about it is set up here, so starting it fails after the Yes.
  WriteProfileString("WinFax", "Version", "7.0");
  ExpectMessage("Fax number: 555-0142", IDYES);
  ExpectMessage("Error starting Winfax Pro");
  browser_->ClickPage(kFaxButton.CenterPoint());
  // An empty number is refused with the message below while the dialog stays open, so the dialog
  // is cancelled afterwards.
  ExpectRecipientDialog("Bob", "", [](HWND dialog) { PushButton(dialog, IDCANCEL); });
  ExpectMessage("Winfax requires that you enter a fax number");
  browser_->SendCommand(ID_FILE_FAX);
  ExpectMessage(kAskToSave, IDNO);
  browser_->ClosePage();
}

TEST_F(MailAndFax, LeavingThePageInTheMiddleOfSendingOffersToSaveTheEntries) {
  OpenAndFill();
  box_.logon_result = 3;
  ExpectDialog([&](HWND failure) {
    // The page goes while the failure box is still open. The click on the button must come back in
    // good order although its form has been closed in the meantime.
    browser_->ClosePage();
    PushButton(failure, IDOK);
  });
  ExpectMessage(kAskToSave, IDNO);
  browser_->ClickPage(kMailButton.CenterPoint());
}

TEST_F(MailAndFax, WithoutAFaxManagerTheFormGoesByMailWithItsValues) {
  OpenAndFill();
  ExpectRecipientDialog("Bob", "555-0199");
  browser_->SendCommand(ID_FILE_FAX);
  ASSERT_EQ(box_.mails.size(), 1u);
  // The number is turned into a mail address by putting "FAX:" in front. The whole form is
  // attached rather than its values alone, as the receiver may not have it.
  EXPECT_EQ(box_.mails[0].recipient, "Bob <FAX:555-0199>");
  EXPECT_EQ(box_.mails[0].attachment_title, "Order.vlm");
  EXPECT_EQ(box_.mails[0].flags, static_cast<unsigned long>(MAPI_LOGON_UI));

  const std::string& attachment = box_.mails[0].attachment;
  EXPECT_THAT(CompoundFileBytes(Bytes(attachment.begin(), attachment.end())).Leftovers(), testing::IsEmpty());
  WriteWholeFile(folder_ / "received.vlm", attachment);
  ExpectMessage(kAskToSave, IDNO);
  ASSERT_TRUE(browser_->Open(folder_ / "received.vlm"));
  // The red picture shows that the attachment is a complete form. The values it carries come in
  // with the reload command.
  const CPoint middle = browser_->ViewPoint(kPicture.CenterPoint());
  EXPECT_EQ(Picture::Of(browser_->view()).At(middle.x, middle.y), kRed);
  browser_->SendCommand(ID_RELOAD_VALUES);
  EXPECT_EQ(Values(), "name=Ann&qty=4&total=8");
}

TEST_F(MailAndFax, ADamagedAttachmentIsLeftOutAndTheFormIsSentAllTheSame) {
  {
    // The block releases the storages at its end, so that the file is closed before it is damaged
    // and opened by the browser.
    const ComPtr<IStorage> file = OpenCompoundFile(path_);
    const ComPtr<IStorage> attachments = CreateStorage(file, "Attachments");
    WriteWholeStream(attachments, "offer.doc", FromHex("0A"));
    // 5000 bytes are more than the 4096 below which a compound file usually keeps streams together
    // in its mini stream, so this one has sectors of its own.
    WriteWholeStream(attachments, "damaged.bin", Bytes(5000, 'd'));
    file->Commit(STGC_DEFAULT);
  }
  // The file now promises more of this stream than it holds, so copying it fails part of the way.
  ClaimLongerStream(path_, L"damaged.bin");
  OpenAndFill();
  ExpectRecipientDialog("Bob", "555-0199");
  ExpectMessage("Failed to copy stream");
  browser_->SendCommand(ID_FILE_FAX);
  ASSERT_EQ(box_.mails.size(), 1u);

  WriteWholeFile(folder_ / "received.vlm", box_.mails[0].attachment);
  const ComPtr<IStorage> received = OpenCompoundFile(folder_ / "received.vlm");
  const ComPtr<IStorage> attachments = OpenStorage(received, "Attachments");
  // The attachment beside the damaged one arrives unchanged, and of the damaged one not even an
  // empty stream is left.
  EXPECT_EQ(ReadWholeStream(attachments, "offer.doc"), FromHex("0A"));
  EXPECT_EQ(OpenStream(attachments, "damaged.bin"), nullptr);
  ExpectMessage(kAskToSave, IDNO);
  browser_->ClosePage();
}

// Installs the fax manager's printer, on the test printer's driver.
class FaxOnPrinter : public MailAndFax {
 protected:
  static constexpr char kFaxOutput[] = "C:\\faxed.ps";
  static constexpr char kPrinterKey[] = "System\\CurrentControlSet\\Control\\Print\\Printers\\WinFax";

  // The base constructor has already started the library, written the form and saved it; what is
  // added here is only looked at when a fax is sent.
  FaxOnPrinter() {
    for (const auto& [name, value] : {std::pair("Name", "WinFax"),
                                      {"Printer Driver", "Test PS"},
                                      {"Port", kFaxOutput},
                                      {"Datatype", "RAW"},
                                      {"Print Processor", "WinPrint"}}) {
      // The length of a REG_SZ value includes the zero at its end, hence the + 1.
      RegSetKeyValue(HKEY_LOCAL_MACHINE, kPrinterKey, name, REG_SZ, value, lstrlen(value) + 1);
    }
    // The entry is the driver and the port with a comma between them. The port is a file, so what
    // is printed on WinFax can be read back.
    WriteProfileString("devices", "WinFax", (std::string("wineps.drv,") + kFaxOutput).c_str());
    WriteProfileString("WinFax", "Version", "7.0");
    WriteProfileString("WinFax", "exepath", (GetModuleDirectory() + "\\peers\\fax manager\\").c_str());
    // Output of an earlier run must not pass for that of this test.
    for (const char* output : {kFaxOutput, kPrinterOutput, "C:\\poked.txt"}) DeleteFile(output);
  }

  ~FaxOnPrinter() override {
    // Posted, so the test does not wait for the manager. The base destructor runs after this one;
    // it closes the page and removes the WinFax section.
    if (const HWND manager = FindWindow(nullptr, "WinFax Pro")) PostMessage(manager, WM_CLOSE, 0, 0);
    WriteProfileString("devices", "WinFax", nullptr);
    RegDeleteTree(HKEY_LOCAL_MACHINE, kPrinterKey);
  }
};

TEST_F(FaxOnPrinter, TheFaxManagerIsStartedToldTheNumberAndPrintedOn) {
  AllowMessages(IDRETRY);  // A slow machine is asked whether to go on waiting.
  OpenAndFill();
  TestBrowser other(*library_, {1120, 0, 2040, 900});  // Its form is the one opened last.
  FormBuilder blank;
  blank.Save(folder_ / "blank.vlm");
  ASSERT_TRUE(other.Open(folder_ / "blank.vlm"));

  SetForegroundWindow(browser_->window());
  // The page chose the number, so the user is shown it and sends the fax; No, and so Enter, sends nothing.
  constexpr char kConfirmation[] = "Recipient: The Desk\r\nFax number: 555-0142";
  // The check at the top of each round shows that the answer before it sent nothing. Yes has to
  // come last, as it leaves both files behind.
  for (const WORD answer : {WORD{'N'}, WORD{VK_RETURN}, WORD{'Y'}}) {
    EXPECT_FALSE(FileExists("C:\\poked.txt") || FileExists(kFaxOutput));
    ExpectMessageAnsweredByKey(kConfirmation, answer);
    browser_->ClickPage(kFaxButton.CenterPoint());
  }
  // The quotation marks and the line break of the button's recipient are gone; a quotation mark
  // would have ended the string early.
  EXPECT_EQ(ReadWholeFile("C:\\poked.txt"), R"(recipient("555-0142", "", "", "The Desk", "", "", "", "", ""))");
  const std::vector<PrintedPage> pages = RenderPrintedPages(kFaxOutput);
  ASSERT_EQ(pages.size(), 1u);
  // The red picture proves that the form of the clicked page was printed, not the blank one opened
  // after it.
  EXPECT_TRUE(pages[0].ExtentOf(kRed).PtInRect(kPicture.CenterPoint()));
  EXPECT_TRUE(box_.mails.empty());

  // The fax must not have changed where ordinary printing goes: this page comes out at the test
  // printer.
  browser_->SendCommand(ID_PRINT_DIRECT);
  EXPECT_EQ(RenderPrintedPages().size(), 1u);

  ExpectRecipientDialog("Bob", "555-0199");  // The user's own command asks nothing more.
  browser_->SendCommand(ID_FILE_FAX);
  EXPECT_EQ(ReadWholeFile("C:\\poked.txt"), R"(recipient("555-0199", "", "", "Bob", "", "", "", "", ""))");
  AllowMessages(IDNO);
}

// A form may give a name or a number of any length. The question must still fit on the screen, with its buttons, and
// the fax manager is told just what the user was shown and said Yes to.
TEST_F(FaxOnPrinter, ALongRecipientIsToldAsTheQuestionShowsIt) {
  constexpr CSize kSmallestScreen{640, 480};
  AllowMessages(IDRETRY);
  std::string words;
  while (words.size() < 12000) words += "Desk " + std::to_string(words.size()) + " & ";
  // The three cases are many short words that can be wrapped, a run of wide letters without a
  // break together with an overlong number, and the greatest length that 16 bits can count.
  const std::pair<std::string, std::string> kRecipients[] = {
      {words, "555-0142"},
      {std::string(3000, 'W'), std::string(300, '5')},
      {std::string(std::numeric_limits<uint16_t>::max(), 'W'), "555-0142"},  // As long as a form can give it.
  };
  CRect screen;
  SystemParametersInfo(SPI_GETWORKAREA, 0, &screen, 0);
  int form = 0;
  for (const auto& [name, number] : kRecipients) {
    FormBuilder builder;
    builder.Button("Fax", kFaxButton).Action(std::make_unique<FAX_ACTION>(name, number));
    const std::string path = folder_ / ("fax" + std::to_string(++form) + ".vlm");
    builder.Save(path);
    ASSERT_TRUE(browser_->Open(path));
    // The file is read at the end of the round and must not be that of the form before.
    DeleteFile("C:\\poked.txt");

    std::string shown;
    ExpectDialog([&](HWND question) {
      shown = GetWindowTextOf(GetDlgItem(question, kMessageBoxText));
      CRect box;
      GetWindowRect(question, &box);
      // The part that the box shares with the work area equals the box only if no edge sticks out.
      EXPECT_EQ(box & screen, box) << name.size() << " characters";
      EXPECT_LE(box.Width(), kSmallestScreen.cx);
      EXPECT_LE(box.Height(), kSmallestScreen.cy);
      if ((box & screen) != box) {  // No click would reach its Yes.
        // Closed directly with No, as the click below would miss and the test would wait for an
        // answer forever.
        EndDialog(question, IDNO);
        return;
      }
      const HWND yes = GetDlgItem(question, IDYES);
      CRect button;
      GetClientRect(yes, &button);
      // Moves there, presses and releases like a real mouse, so the click counts only if Yes can
      // be reached on the screen.
      for (const DWORD flags : {0, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP})
        QueueMouse(yes, button.CenterPoint(), flags);
    });
    browser_->ClickPage(kFaxButton.CenterPoint());
    const std::string shown_name = Between(shown, "Recipient: ", "\r\nFax number: ");
    const std::string shown_number = Between(shown, "Fax number: ", "\r\n");
    // Needed for the two checks that follow, since any text starts with an empty one.
    EXPECT_FALSE(shown_name.empty() || shown_number.empty()) << shown;
    // The question may cut a long name or number short, but may only drop the end, not change what
    // it shows.
    EXPECT_THAT(name, testing::StartsWith(shown_name));
    EXPECT_THAT(number, testing::StartsWith(shown_number));
    // The command is put together from what was shown, not from what the form gave, so a longer
    // recipient than the user agreed to would be noticed here.
    EXPECT_EQ(ReadWholeFile("C:\\poked.txt"),
              "recipient(\"" + shown_number + "\", \"\", \"\", \"" + shown_name + "\", \"\", \"\", \"\", \"\", \"\")");
  }
  AllowMessages(IDNO);
}

}  // namespace
