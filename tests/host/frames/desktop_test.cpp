/*
 * Runs a whole filler application inside the test and works it as a user would, with keys, clicks
 * and menu commands. The fixture writes a two-page form to a temporary folder, and a test then
 * starts the application, opens a form and checks windows, printed pages or the files that result.
 * Answers to modal dialogs are set up before the command that opens them, because that command
 * doesn't return until the dialog closes. Commands are followed by a round of messages and idle
 * work, so that checks see the finished state.
 */
#include <gmock/gmock.h>
#include <mapi.h>

#include "browser/picture.h"
#include "filling/bars/color_menu.h"
#include "filling/document/fill_document.h"
#include "filling/views/fill_view.h"
#include "framework/base/module.h"
#include "framework/base/scope.h"
#include "framework/base/text.h"
#include "framework/printing/preview_view.h"
#include "host/application/filler_app.h"
#include "host/frames/child_frame.h"
#include "host/frames/main_frame.h"
#include "model/fonts/typeface_table.h"
#include "model/objects/buttons/actions/send_actions.h"
#include "model/objects/field/field.h"
#include "model/system/user_settings.h"
#include "peers/mail_library/mailbox.h"
#include "resources/application_ids.h"
#include "resources/command_ids.h"
#include "resources/desktop_ids.h"
#include "resources/mail_ids.h"
#include "sample/form_builder.h"
#include "support/browser_test.h"
#include "support/compound_file_bytes.h"
#include "support/printed_pages.h"

namespace {

using testing::HasSubstr;

// A stand-alone filler, put together from the library's classes.
class DesktopFiller : public FFillerApp {
 public:
  // Becomes null once the window is destroyed, which lets the fixture tell whether closing really
  // took the frame down.
  Watched<FFRAME> frame;

 private:
  bool StartUp() override {
    AddDocTemplate(std::make_unique<CDocTemplate>(IDR_FORM_TYPE, RuntimeClass<FILLDOCUMENT>(),
                                                  RuntimeClass<CChildFrame>(), RuntimeClass<FFILLVIEW>()));
    frame = new FFRAME;
    if (!frame->LoadFrame(IDS_APP_TITLE)) return false;
    SetMainWnd(frame);
    DesktopTools& tools = frame->tools();
    // The bars are created as children of the frame, so the frame must have loaded first, and they
    // can be docked only once they exist.
    if (!tools.standard_bar().Create(*frame) || !tools.format_bar().Create(*frame)) return false;
    frame->DockControlBar(tools.standard_bar());
    frame->DockControlBar(tools.format_bar());
    frame->ActivateFrame();
    SetForegroundWindow(frame->hwnd());
    return true;
  }
};

class Desktop : public testing::Test {
 protected:
  Desktop() {
    FormBuilder form;
    form.Text("Name", {720, 720, 4320, 1080});
    form.Memo("Notes", {720, 1440, 4320, 2880});
    form.NewPage();
    form.Save(form_path_);
  }

  // The order matters. Closing the frame may ask about unsaved values, which is answered with No.
  // Settings are cleared from the registry after the window and the application have finished,
  // because what they store on the way out would otherwise turn up in the next test. The frame may
  // already be gone if the test closed it or never started.
  ~Desktop() override {
    AllowMessages(IDNO);
    if (app_.frame) app_.frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(app_.frame.get(), nullptr);
    app_.ExitInstance();
    RegDeleteTree(HKEY_CURRENT_USER, "Software\\Vellumcraft");
    ForgetUserState();
    GetUserSettings() = {};
  }

  // A failed ASSERT in here leaves this helper but not the test that called it.
  void Start(const std::string& command_line = "/aut") {
    app_.SetCommandLine(command_line);
    ASSERT_TRUE(app_.InitInstance());
    Settle();
  }

  // Gives null when nothing was opened or the document is of another class, so callers check the
  // result before they use it.
  FILLDOCUMENT* Open(const std::string& path) {
    auto* document = dynamic_cast<FILLDOCUMENT*>(app_.OpenDocumentFile(path));
    Settle();
    return document;
  }

  void Send(UINT command) {
    app_.frame->SendMessage(WM_COMMAND, command);
    Settle();
  }

  // Idle work can cause new messages, such as repaints, so the queue is emptied once more after
  // it.
  void Settle() {
    PumpMessages();
    app_.OnIdle();
    PumpMessages();
  }

  // Call this only while a form window is open, as the active child is dereferenced unchecked.
  CChildFrame& child() { return dynamic_cast<CChildFrame&>(*app_.frame->MDIGetActive()); }

  // Members are built in this order: form_path_ needs folder_, and both must be there when the
  // constructor's body saves the form. The application is destroyed first, while the folder still
  // exists.
  TemporaryFolder folder_;
  const std::string form_path_ = folder_ / "order.vlm";
  DesktopFiller app_;
};

using DesktopOnPrinter = Desktop;

TEST_F(Desktop, FillsFormatsSavesAndReopensAForm) {
  Start();
  ASSERT_TRUE(Open(form_path_));
  EXPECT_EQ(GetStatusBar()->GetPaneText(GetStatusBar()->IndexOfIndicator(ID_INDICATOR_PAGE)), "Page 1 of 2");
  EXPECT_THAT(child().GetWindowText(), testing::EndsWith(" - order.vlm"));

  child().splitter().SplitAt({0, 400});
  Settle();
  const CView* second_pane = child().splitter().GetPane(1, 0);
  ASSERT_NE(second_pane, nullptr);
  // The keys go to one pane and the picture is taken of the other, so a difference shows that an
  // edit reaches every view of the document. The tab leaves the field and moves on to Notes.
  const Picture before = Picture::Of(second_pane->hwnd());
  Type("Ann Lee\t");
  EXPECT_FALSE(Picture::Of(second_pane->hwnd()) == before);

  FORMATTOOL& format_bar = app_.frame->tools().format_bar();
  Send(ID_VIEW_FORMAT_TOOLBAR);
  // Clicking the button must leave the caret in the memo, for the text typed next has to arrive
  // there in bold.
  Click(format_bar.hwnd(), format_bar.GetItemRect(format_bar.CommandToIndex(ID_BOLD)).CenterPoint());
  Type("Urgent");
  Settle();

  ExpectFileDialog(folder_ / "ann.vld");
  Send(ID_FILE_SAVE_AS);
  Send(ID_FILE_CLOSE);
  // With no window left, the document opened next must get its values from the file.
  ASSERT_EQ(app_.frame->MDIGetActive(), nullptr);

  FILLDOCUMENT* reopened = Open(folder_ / "ann.vld");
  ASSERT_TRUE(reopened);
  EXPECT_EQ(reopened->FindFillOrderFieldByName("Name")->GetDataType()->GetValueText(), "Ann Lee");
  const std::string notes = reopened->FindFillOrderFieldByName("Notes")->GetDataType()->GetValueText();
  EXPECT_THAT(notes, HasSubstr("Urgent"));
  // The literal is split because B is also a hex digit: written in one piece, the escape would
  // swallow it. The value thus starts with an escape character and a B, the mark for bold.
  EXPECT_THAT(notes, testing::StartsWith("\x1B"
                                         "B"));
}

TEST_F(Desktop, TheClipboardKeysAndCtrlSWorkInAFormsWindow) {
  Start();
  ASSERT_TRUE(Open(form_path_));
  Type("Ann Lee");
  // Shift+Home selects back from the caret to the start, so Ctrl+X cuts all of Ann Lee. Bo then
  // takes its place, and Shift+Insert pastes the cut text into Notes.
  Press(VK_HOME, {VK_SHIFT});
  Press('X', {VK_CONTROL});
  Type("Bo");
  Press(VK_TAB);
  Press(VK_INSERT, {VK_SHIFT});
  ExpectFileDialog(folder_ / "bo.vld");
  Press('S', {VK_CONTROL});
  Send(ID_FILE_CLOSE);

  FILLDOCUMENT* reopened = Open(folder_ / "bo.vld");
  ASSERT_TRUE(reopened);
  EXPECT_EQ(reopened->FindFillOrderFieldByName("Name")->GetDataType()->GetValueText(), "Bo");
  EXPECT_EQ(reopened->FindFillOrderFieldByName("Notes")->GetDataType()->GetValueText(), "Ann Lee");
}

TEST_F(Desktop, ShowsAndHidesItsBarsAndRemembersThem) {
  Start();
  DesktopTools& tools = app_.frame->tools();
  // Both commands toggle. The standard bar starts out shown and the format bar hidden, so
  // afterwards they have changed places.
  Send(ID_VIEW_TOOLBAR);
  Send(ID_VIEW_FORMAT_TOOLBAR);
  EXPECT_TRUE(tools.format_bar().IsVisible());
  EXPECT_FALSE(tools.standard_bar().IsVisible());

  ExpectDialog([](HWND dialog) {
    EXPECT_EQ(GetWindowTextOf(GetDlgItem(dialog, IDC_FIRST_TOOLBAR_CHECK)), "&Main toolbar");
    EXPECT_FALSE(IsDlgButtonChecked(dialog, IDC_FIRST_TOOLBAR_CHECK));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDC_LAST_TOOLBAR_CHECK - 1)));
    CheckDlgButton(dialog, IDC_FIRST_TOOLBAR_CHECK, BST_CHECKED);
    for (const int offset : {1, 2, 4}) CheckDlgButton(dialog, IDC_FIRST_TOOLBAR_CHECK + offset, BST_UNCHECKED);
    PushButton(dialog, IDOK);
  });
  Send(ID_TOOLBARS);
  EXPECT_TRUE(tools.standard_bar().IsVisible());
  EXPECT_FALSE(tools.standard_bar().IsLarge());
  EXPECT_FALSE(tools.format_bar().IsVisible());
  // Hiding the format bar through the dialog is kept as a lasting preference, not just as the
  // bar's present state.
  EXPECT_EQ(GetUserSettings().format_bar_preference, FormatToolbarMode::Never);

  app_.frame->MoveWindow({30, 40, 830, 640});
  app_.frame->SendMessage(WM_CLOSE);
  app_.ExitInstance();
  // Emptying the settings in memory leaves the second start nothing but what the first run stored,
  // so the window's place and the hidden status bar prove that it was stored.
  GetUserSettings() = {};
  Start();
  EXPECT_EQ(app_.frame->GetWindowRect(), CRect(30, 40, 830, 640));
  EXPECT_FALSE(GetStatusBar()->IsVisible());
}

TEST_F(Desktop, StartsWithItsSplashAndKnowsItsCommands) {
  Start("/Tutorial /dir C:\\Forms order.vlm");
  // A bare file name is completed with the folder given after /dir.
  EXPECT_EQ(app_.options().file, "C:\\Forms\\order.vlm");
  EXPECT_EQ(app_.frame->GetWindowText(), "Vellumcraft Tutorial");
  EXPECT_FALSE(app_.IsAlreadyRunning());

  ExpectDialog([](HWND dialog) {
    EXPECT_EQ(GetWindowTextOf(dialog), "About Vellumcraft");
    PushButton(dialog, IDOK);
  });
  Send(ID_APP_ABOUT);

  ExpectFileDialog(form_path_);
  Send(ID_FILE_OPEN_FORM);
  EXPECT_NE(app_.frame->MDIGetActive(), nullptr);
  // Opening a form makes its folder the forms folder.
  EXPECT_EQ(GetFormsFolder(), folder_.path());

  app_.RegisterShellFileTypes();
  char command[MAX_PATH * 2];
  LONG size = sizeof command;
  RegQueryValue(HKEY_CLASSES_ROOT, "VellumcraftFill.Document\\shell\\print\\command", command, &size);
  // Quotes around the program and around %1 keep paths with spaces together as one argument each.
  EXPECT_THAT(command, testing::AllOf(testing::StartsWith("\""), testing::EndsWith(R"(.exe" /p "%1")")));
}

// The counter of a form with a number that counts lies in the form's own file, and a form that works in its own file,
// as it does once a container has had it saved there, is saved into it. Neither may leave what the file held before.
TEST_F(Desktop, FormFilesWrittenInPlaceHoldOnlyWhatTheyUse) {
  const std::string numbered = folder_ / "numbered.vlm";
  FormBuilder form;
  form.Number("Serial").Default("100").AutoIncrement();
  form.summary().title = "Orders";  // Its entry fills the directory's sector, so the counter's needs another.
  form.Save(numbered);
  // Reads the raw bytes, since leftovers don't show when the file is read through its storages and
  // streams. It's called both while the document is open and after it has closed.
  const auto expect_clean = [](const std::string& path) {
    SCOPED_TRACE(path);
    const std::string file = ReadWholeFile(path);
    EXPECT_THAT(CompoundFileBytes(Bytes(file.begin(), file.end())).Leftovers(), testing::IsEmpty());
  };
  Start();
  FILLDOCUMENT* document = Open(numbered);
  ASSERT_TRUE(document);
  EXPECT_EQ(document->FindFillOrderFieldByName("Serial")->GetDataType()->GetValueText(), "101");
  expect_clean(numbered);
  Send(ID_FILE_CLOSE);  // Gives the number back.
  expect_clean(numbered);

  const std::string saved = folder_ / "saved.vlm";
  document = Open(form_path_);
  ASSERT_TRUE(document);
  Type("Ann Lee");
  // The first save makes saved.vlm the document's own file. The second one, with a longer value,
  // then writes into that same file, which is the case to be checked for leftovers.
  ASSERT_TRUE(document->DoSave(saved));
  Press(VK_END);
  Type(" and Bo");
  ASSERT_TRUE(document->DoSave(saved));
  ExpectMessage("Save current contents ?", IDNO);  // Values in a form are a copy of them, not saved values.
  Send(ID_FILE_CLOSE);
  expect_clean(saved);

  document = Open(saved);
  ASSERT_TRUE(document);
  // The values kept in the form are brought back by this command.
  Send(ID_RELOAD_VALUES);
  EXPECT_EQ(document->FindFillOrderFieldByName("Name")->GetDataType()->GetValueText(), "Ann Lee and Bo");
}

TEST_F(Desktop, NavigatesThroughTheNavigationLibraryBesideIt) {
  const std::string built = GetModuleDirectory() + "\\peers\\vlweb.dll";
  const std::string beside = GetModuleDirectory() + "\\vlweb.dll";
  DeleteFile(beside.c_str());  // Left by a run that was stopped.
  // Declared before the library handle, so it runs after that handle is released. Windows doesn't
  // delete a DLL file that is still loaded.
  const ScopeExit remove([&] { DeleteFile(beside.c_str()); });
  Start();
  {
    const TemporaryFolder elsewhere;  // As the current folder, where anybody may have left a library.
    ASSERT_TRUE(CopyFile(built.c_str(), (elsewhere / "vlweb.dll").c_str(), FALSE));
    char current[MAX_PATH] = "";
    GetCurrentDirectory(MAX_PATH, current);
    SetCurrentDirectory(elsewhere.path().c_str());
    // The copy in the current folder must be passed over, so the command reports the library as
    // missing even though one lies there.
    ExpectMessage("Required DLL is missing ( vlweb.dll )");
    Send(ID_HOME_PAGE);
    // Goes back before the temporary folder is removed, because a process's current folder can't
    // be deleted.
    SetCurrentDirectory(current);
  }

  ASSERT_TRUE(CopyFile(built.c_str(), beside.c_str(), FALSE));
  // Loading the same path gives the same module that the command uses. Holding it keeps its record
  // of the last navigation until that has been read.
  const UniqueModule library(LoadLibrary(beside.c_str()));
  ASSERT_TRUE(library);
  Send(ID_HOME_PAGE);
  EXPECT_STREQ(FindExport<const char*()>(library, "LastNavigation")(), "http://www.example.com/ 1 3 0");
}

// The desktop's forms are the user's own files, so their buttons send at once, as the command does.
TEST_F(Desktop, AFormsMailButtonSendsAsTheCommandDoes) {
  const MailLibrary mail_library;
  // In form units. The same rectangle places the button and, turned into pixels by the view, finds
  // the point to click.
  constexpr CRect kButton{720, 3600, 2160, 3960};
  FormBuilder form;
  form.Text("Name");
  form.Button("Mail", kButton).Action(std::make_unique<EMAIL_ACTION>("Sales", "SMTP:sales@example.com"));
  form.Save(form_path_);
  Start();
  GetUserSettings().mail.mapi_library = GetModuleDirectory() + '\\' + MailLibrary::kName;
  FFILLVIEW& view = *Open(form_path_)->GetFormView();
  Type("Ann");
  Click(view.hwnd(), view.FormToDeviceRect(kButton).CenterPoint());
  Settle();

  // The command has no recipient of its own and asks for one, while the button took the one in its
  // action.
  ExpectDialog([](HWND dialog) {
    SetDlgItemText(dialog, IDC_RECIPIENT_NAME, "Bob");
    SetDlgItemText(dialog, IDC_RECIPIENT_ADDRESS, "SMTP:bob@example.com");
    PushButton(dialog, IDOK);
  });
  const STDTOOLBAR& bar = app_.frame->tools().standard_bar();
  Click(bar.hwnd(), bar.GetItemRect(bar.CommandToIndex(ID_FILE_SEND_MAIL)).CenterPoint());
  Settle();

  std::vector<std::pair<std::string, unsigned long>> sent;
  for (const Mailbox::Mail& mail : mail_library.box().mails) sent.emplace_back(mail.recipient, mail.flags);
  // The flags are compared as a whole. MAPI_DIALOG isn't among them, so neither way opens the mail
  // system's window for editing the message.
  EXPECT_THAT(sent, testing::ElementsAre(std::pair("Sales <SMTP:sales@example.com>", MAPI_LOGON_UI),
                                         std::pair("Bob <SMTP:bob@example.com>", MAPI_LOGON_UI)));

  mail_library.box().send_result = MAPI_USER_ABORT;  // The user cancels the mail system's logon: nothing failed.
  Click(view.hwnd(), view.FormToDeviceRect(kButton).CenterPoint());
  Settle();
  EXPECT_EQ(mail_library.box().mails.size(), 2u);
}

TEST_F(Desktop, OffersTextColoursInAMenu) {
  EXPECT_EQ(CColorMenu::ColorFromId(ID_COLOR_BLACK + 7), RGB(128, 128, 128));
  // No RGB value can equal this, since RGB leaves the top byte zero.
  EXPECT_EQ(CColorMenu::ColorFromId(ID_COLOR_AUTOMATIC), static_cast<COLORREF>(-1));

  Start();
  FILLDOCUMENT* document = Open(form_path_);
  Send(ID_VIEW_FORMAT_TOOLBAR);
  Type("\t");
  // The menu keeps Send from returning while it's open, so the keys that choose from it are
  // scheduled beforehand. Two steps down and Return pick the dark red that is counted below.
  Later(
      [] {
        for (const WORD key : {VK_DOWN, VK_DOWN, VK_RETURN}) {
          QueueKey(key, true);
          QueueKey(key, false);
        }
      },
      300);
  Send(ID_TEXT_COLOR);
  Type("WWWW\t");
  EXPECT_GT(
      Picture::Of(document->GetFirstView()->hwnd()).Count(RGB(128, 0, 0), document->GetFirstView()->GetClientRect()),
      0);
}

TEST_F(Desktop, TheFormatBoxesChangeWhatIsTypedIntoAMemo) {
  Start();
  FILLDOCUMENT* document = Open(form_path_);
  FFILLVIEW& view = *document->GetFormView();
  const FORMATTOOL& bar = app_.frame->tools().format_bar();
  Send(ID_VIEW_FORMAT_TOOLBAR);
  // The caret is still in Name, a plain text field, and both boxes must be disabled there. They
  // come into use once the tab has moved to the memo.
  EXPECT_FALSE(IsWindowEnabled(bar.face_combo()) || IsWindowEnabled(bar.size_combo()));
  Type("\tplain ");
  Settle();

  // Selecting by message merely changes what the box shows. Return applies the choice and puts the
  // focus back in the form, where the typing goes on.
  const auto choose = [&](HWND box, const std::string& text) {
    SetFocus(box);
    SendMessage(box, CB_SELECTSTRING, -1, reinterpret_cast<LPARAM>(text.c_str()));
    Press(VK_RETURN);
    Settle();
  };
  choose(bar.face_combo(), "Courier New");
  choose(bar.size_combo(), "20");
  Type("large");
  Settle();
  const auto format_at_caret = [&] {
    const CHARFORMAT& format = view.GetCurrentCharFormat();
    return GetTypefaceTable().GetAt(format.typeface)->GetName() + ' ' + std::to_string(format.size);
  };
  // Sizes are held in twentieths of a point, so the 20 chosen in the box becomes 400.
  EXPECT_EQ(format_at_caret(), "Courier New 400");
  SendMessage(bar.size_combo(), CB_SHOWDROPDOWN, TRUE, 0);  // Refilled, it still shows the size.
  SendMessage(bar.size_combo(), CB_SHOWDROPDOWN, FALSE, 0);
  EXPECT_EQ(GetComboFontSize(bar.size_combo()), 20);

  // Home puts the caret before "plain ", typed ahead of the choices. The boxes must follow the
  // caret there and return to Courier New at the end of the text.
  Press(VK_HOME);
  Settle();
  EXPECT_THAT(format_at_caret(), Not(testing::AnyOf(HasSubstr("Courier"), HasSubstr("400"))));
  EXPECT_NE(GetComboFontName(bar.face_combo()), "Courier New");
  Press(VK_END);
  Settle();
  EXPECT_EQ(GetComboFontName(bar.face_combo()), "Courier New");
}

// The alias gives the printing tests a suite name of their own on the same fixture. Old output is
// deleted first, so the two pages counted can come only from this run.
TEST_F(DesktopOnPrinter, PrintToTakesTheNamedPrinterWithoutAsking) {
  DeleteFile(kPrinterOutput);
  Start(R"(/aut /pt order.vlm "Test Printer" wineps.drv C:\printed.ps)");
  Open(form_path_);
  Send(ID_FILE_PRINT);
  EXPECT_EQ(RenderPrintedPages().size(), 2u);
}

TEST_F(DesktopOnPrinter, ShowsThePreviewInTheMainFrame) {
  Start();
  Open(form_path_);
  Send(ID_FILE_PRINT_PREVIEW);
  EXPECT_NE(dynamic_cast<CPreviewView*>(app_.frame->GetActiveView()), nullptr);
  Press(VK_ESCAPE);
  // The preview is a view of the main frame itself, while forms have theirs in child frames.
  // Leaving the preview therefore leaves the main frame with no view and shows the child again.
  EXPECT_EQ(app_.frame->GetActiveView(), nullptr);
  EXPECT_TRUE(child().IsWindowVisible());
}

}  // namespace
