/*
 * Checks end to end what happens when a button's actions run while a form is filled in inside a
 * browser. A test adds its buttons to a form under construction, saves and opens it, types
 * entries, and then clicks the page where a button lies. The outcome is read from the requests
 * that the browser object recorded, or from the files on the disk. Messages and dialogs are
 * announced before the click that raises them, because the click runs the actions. Whether closing
 * the page asks about saving tells whether the entries still count as unsaved.
 */
#include "framework/windows/window.h"
#include "model/objects/buttons/actions/command_actions.h"
#include "model/objects/buttons/actions/file_actions.h"
#include "model/objects/buttons/actions/set_field_action.h"
#include "model/objects/buttons/actions/web_actions.h"
#include "model/system/file_name.h"
#include "resources/filling_ids.h"
#include "sample/form_builder.h"
#include "support/browser_test.h"

namespace {

using namespace std::string_literals;

constexpr char kServer[] = "http://example.com/order";

class ButtonActions : public BrowserTest {
 protected:
  // The submit button goes in first, so it takes the topmost place and the buttons of a test line
  // up below it. Total is twice Qty, which lets a test see from a post that the formula was
  // recalculated.
  ButtonActions() {
    form_.Text("Name");
    quantity_ = form_.Number("Qty").id();
    form_.Number("Total").Formula("Qty*2");
    submit_ = AddButton(SUBMIT_ACTION(kServer));
  }

  // Answers where to click.
  template <class... Actions>
  CPoint AddButton(Actions... actions) {
    // Tops are 500 apart and a button is 400 high, so neighbours never overlap: the first spans
    // 720 to 1120, the second 1220 to 1620. The centre of the first is (6750, 920).
    const CRect place(CPoint(6000, 720 + 500 * buttons_++), CSize(1500, 400));
    ButtonHandle button = form_.Button("Go", place);
    (button.Action(actions.Clone()), ...);
    return place.CenterPoint();
  }

  // Buttons must be added before this call, since the page shows the form as it was saved here.
  // Calling it again saves and opens the form anew.
  void Open() {
    form_.Save(folder_ / "form.vlm");
    ASSERT_TRUE(browser_->Open(folder_ / "form.vlm"));
  }

  // Clicking submit is more than a look at the fields: once the browser has taken the post, the
  // entries no longer count as unsaved.
  std::string Submitted() {
    browser_->ClickPage(submit_);
    return browser_->LastPostedPairs();
  }

  // The folder where the file dialog of an Import or Export button starts.
  void KeepDataIn(const std::string& folder) {
    // The order matters. The settings are written at exit and read at start-up, so the folder is
    // put into the file after the old library has gone, which would otherwise overwrite it, and
    // before the restart that reads it.
    browser_.reset();
    library_.reset();  // It writes its settings as it goes.
    WritePrivateProfileString("UserSettings", "FormDataPath", folder.c_str(), "VLPREFS.INI");
    Restart();
  }

  // A name of `length` characters that ends in the data file's extension, or has none.
  static std::string NameOfLength(size_t length, bool with_extension = true) {
    const std::string extension = with_extension ? ".vld" : "";
    // The extension counts towards the length: 10 gives six letters and ".vld". With an extension,
    // the length must be at least 4, or the unsigned subtraction wraps round.
    return std::string(length - extension.size(), 'n') + extension;
  }

  void CloseWithUnsavedEntries() {
    ExpectMessage("Do you want to save information entered on the form?", IDNO);
    browser_->ClosePage();
  }

  FormBuilder form_;
  int buttons_ = 0;
  // The field id that a set-field action needs to address Qty.
  uint16_t quantity_;
  CPoint submit_;
};

TEST_F(ButtonActions, SubmitHandsTheBrowserTheseBytes) {
  Open();
  Type("Ann Lee\t2.5");
  browser_->ClickPage(submit_);
  browser_->user_agent = "Other/1.0";
  browser_->ClickPage(submit_);

  // The suffix makes a std::string that keeps the final zero byte, which a plain C string would
  // lose. The lines take 15, 11 and 9 bytes, together the 35 of the content length below, so the
  // zero is sent but not counted.
  const std::string body = "name=Ann%20Lee\n&qty=2%2E5\n&total=5\n\0"s;
  ASSERT_EQ(browser_->requests.size(), 2u);
  EXPECT_EQ(browser_->requests[0].url, kServer);
  EXPECT_EQ(browser_->requests[0].target, "_self");
  EXPECT_EQ(browser_->requests[0].post_data,
            "content-type:\tapplication/x-www-form-urlencoded\ncontent-length:\t35\n\n" + body);
  // With the other user agent the post data is the bare body, without the two header lines and the
  // blank line.
  EXPECT_EQ(browser_->requests[1].post_data, body);
  browser_->ClosePage();  // What has been submitted is not offered for saving.
}

TEST_F(ButtonActions, EntriesThatWereNotPostedStayUnsaved) {
  const CPoint binary = AddButton(SUBMIT_ACTION(kServer, true));
  const struct {
    CPoint button;
    const char* user_agent;
    NPError answer;
    const char* message;
  } cases[] = {
      {binary, "Mozilla/3.01", NPERR_NO_ERROR, "Submit as binary is not yet implemented"},
      {submit_, "Mozilla/2.02", NPERR_NO_ERROR, "Version 3 or later"},
      {submit_, "Mozilla/3.01", NPERR_INCOMPATIBLE_VERSION_ERROR, "Version 3 or later"},
      {submit_, "Mozilla/3.01", NPERR_GENERIC_ERROR, "The form could not be submitted."},
  };
  // The first two cases fail although the browser would answer without error. The last two fail
  // through its answer.
  for (const auto& failure : cases) {
    Open();
    browser_->user_agent = failure.user_agent;
    browser_->answer = failure.answer;
    Type("Ann");
    ExpectMessage(failure.message);
    browser_->ClickPage(failure.button);
    CloseWithUnsavedEntries();
  }
  // The list runs on across the openings of the form. The two requests are those that the browser
  // itself turned down; the other two cases stop before reaching it.
  EXPECT_EQ(browser_->requests.size(), 2u);
}

// Filling starts afresh once the browser has taken a post; only its notice tells whether the entries got there.
TEST_F(ButtonActions, EntriesThatTheBrowserCouldNotSendAreUnsavedAgain) {
  const struct {
    NPReason reason;
    bool failed;
  } cases[] = {{NPRES_DONE, false}, {NPRES_NETWORK_ERR, true}, {NPRES_USER_BREAK, true}};
  // A notice whose data has all bits set, a pointer that belongs to no post of the form. It must
  // neither raise a message nor touch the entries.
  const BrowserWindow::Request foreign{kServer, "_self", {}, reinterpret_cast<void*>(~uintptr_t{0})};
  for (const auto& notice : cases) {
    Open();
    Type("Ann");
    browser_->ClickPage(submit_);
    const BrowserWindow::Request post = browser_->requests.back();
    // Folds a request without notify data and one with a null pointer into the same failure, as
    // neither could be matched to its post later.
    ASSERT_NE(post.notify_data.value_or(nullptr), nullptr);
    browser_->Notify(foreign, NPRES_NETWORK_ERR);
    if (notice.failed) ExpectMessage("The form could not be submitted.");
    browser_->Notify(post, notice.reason);
    // This late error must change nothing, even after a successful notice: the page then still
    // closes without the question about saving.
    browser_->Notify(post, NPRES_NETWORK_ERR);  // Heard of once.
    if (notice.failed) {
      CloseWithUnsavedEntries();
    } else {
      browser_->ClosePage();
    }
  }
}

TEST_F(ButtonActions, CloseAndOpenFormAreSkippedAndInitializeRunsLast) {
  const CPoint button = AddButton(CLOSE_ACTION(), OPENFORM_ACTION("x.vlm"), INITFIELDS_ACTION(), ATTACHFILE_ACTION(),
                                  VALIDATE_ACTION(), SETFIELD_ACTION(quantity_, 4.0), SUBMIT_ACTION(kServer));
  const CPoint navigate = AddButton(NAVIGATE_ACTION("http://example.com/next", false));
  Open();
  Type("Ann");
  browser_->ClickPage(button);
  // The fields are cleared third in the list, yet Ann is still posted, and Qty is already 4,
  // giving a total of 8. The next post shows the clearing: empty fields are left out and only the
  // formula's 0 remains.
  EXPECT_EQ(browser_->LastPostedPairs(), "name=Ann&qty=4&total=8");
  EXPECT_EQ(Submitted(), "total=0");

  browser_->ClickPage(navigate);
  EXPECT_EQ(browser_->requests.back().url, "http://example.com/next");
  EXPECT_FALSE(browser_->requests.back().post_data);
}

TEST_F(ButtonActions, InitializeKeepsTheEntriesWhenTheirSavingIsCancelled) {
  const CPoint clear = AddButton(INITFIELDS_ACTION());
  Open();
  Type("Ann");
  // The second round proves that the first left the entries unsaved, since the question comes up
  // again.
  for (int round = 0; round < 2; ++round) {
    ExpectMessage("Save current contents ?", IDYES);
    ExpectFileDialog("");
    browser_->ClickPage(clear);
  }
  EXPECT_EQ(Submitted(), "name=Ann&total=0");
}

TEST_F(ButtonActions, AFormReadsOrWritesAFileOnlyWhenTheUserChoosesIt) {
  KeepDataIn(folder_.path());
  // One character goes to the terminating zero and one to the backslash after the folder. With a
  // folder of 30 characters, 260 - 1 - 31 leaves 228, and the whole path has 259.
  const size_t room = MAX_PATH - 1 - (folder_.path().size() + 1);  // For the longest name that the folder takes.
  const std::string home = folder_ / "home";
  // The folder has to exist: otherwise an export into it would fail anyway, and the check that no
  // file appears there would prove nothing.
  CreateDirectory(home.c_str(), nullptr);
  const std::string victim = home + "\\victim.vld";
  const CPoint export_statement = AddButton(EXPORT_ACTION("statement.vld"));
  const CPoint import_statement = AddButton(IMPORT_ACTION("statement.vld"));
  // Whatever folder the form names, the dialog starts in the one for the kind of file.
  const std::pair<std::string, CPoint> steered[] = {
      {"victim.vld", AddButton(EXPORT_ACTION(victim))},
      {"a.vld", AddButton(EXPORT_ACTION("..\\a.vld"))},
      {"autoexec.bat", AddButton(EXPORT_ACTION("autoexec.bat"))},
      {"plain.vld", AddButton(IMPORT_ACTION("./plain.vld"))},
      {NameOfLength(room), AddButton(EXPORT_ACTION(NameOfLength(room)))},
  };
  // Devices, and names that would make a path longer than the system takes.
  const CPoint refused[] = {AddButton(IMPORT_ACTION("CON")),
                            AddButton(IMPORT_ACTION("nul.vld")),
                            AddButton(EXPORT_ACTION("COM1")),
                            AddButton(EXPORT_ACTION("forms/CLOCK$")),
                            AddButton(EXPORT_ACTION(NameOfLength(room + 1))),
                            AddButton(IMPORT_ACTION(NameOfLength(room + 1))),
                            AddButton(IMPORT_ACTION(NameOfLength(room - 3, false)))};
  Open();
  Type("Ann\t3");
  ExpectFileDialogProposing("statement.vld", IDCANCEL);
  browser_->ClickPage(export_statement);
  EXPECT_FALSE(FileExists(folder_ / "statement.vld"));
  ExpectFileDialogProposing("statement.vld");
  browser_->ClickPage(export_statement);
  EXPECT_TRUE(FileExists(folder_ / "statement.vld"));

  // Qty now differs from the 3 in the exported file, so the import further down shows in the post.
  Type("\b5");  // The caret is still after the 3.
  for (const auto& [name, button] : steered) {
    ExpectFileDialogProposing(name, IDCANCEL);
    browser_->ClickPage(button);
  }
  // The last name has room - 3 characters and no extension. Completed with the four of ".vld" it
  // is one too long, so the length has to be judged after completion.
  for (const CPoint button : refused) {
    ExpectMessage("This path is not valid.");
    browser_->ClickPage(button);
  }
  // Neither the cancelled dialogs nor the refused names have altered an entry.
  EXPECT_EQ(Submitted(), "name=Ann&qty=5&total=10");

  ExpectFileDialogProposing("victim.vld");
  // Accepting the proposal writes into the data folder, not into the folder that the action names.
  browser_->ClickPage(steered[0].second);
  EXPECT_TRUE(FileExists(folder_ / "victim.vld"));
  EXPECT_FALSE(FileExists(victim));
  ExpectFileDialogProposing("statement.vld");
  browser_->ClickPage(import_statement);
  EXPECT_EQ(Submitted(), "name=Ann&qty=3&total=6");

  ExpectFileDialogProposing(NameOfLength(room));
  // The last of the steered buttons has the longest name that fits, so here the limit is reached
  // and the file must still be written.
  browser_->ClickPage(std::end(steered)[-1].second);
  EXPECT_TRUE(FileExists(folder_ / NameOfLength(room)));
}

// The dialog joins its folder and the name that the user types into paths of the system's length, so a longer one is
// refused and the dialog stays up.
TEST_F(ButtonActions, ANameTypedIntoTheFileDialogMustFitInAPath) {
  KeepDataIn(folder_.path());
  const size_t room = MAX_PATH - 1 - (folder_.path().size() + 1);
  const CPoint export_statement = AddButton(EXPORT_ACTION("statement.vld"));
  const CPoint import_statement = AddButton(IMPORT_ACTION("statement.vld"));
  // The cases are a name one too long, one that becomes so with its extension, a full path, and a
  // share. The share's prefix has 15 characters, which makes 265 with the name's 250.
  const std::string too_long[] = {NameOfLength(room + 1), NameOfLength(room - 3, false), folder_ / NameOfLength(300),
                                  "\\\\server\\share\\" + NameOfLength(250)};
  Open();
  Type("Ann");
  for (const CPoint button : {export_statement, import_statement}) {
    for (const std::string& name : too_long) {
      ExpectFileDialogTyping(name + '\n');
      ExpectMessageOverDialog("This path is not valid.");
      browser_->ClickPage(button);
    }
  }
  EXPECT_FALSE(FileExists(folder_ / NameOfLength(room + 1)));

  // The counterpart at the limit: room - 4 characters plus ".vld" make exactly room.
  ExpectFileDialogTyping(NameOfLength(room - 4, false) + '\n');
  browser_->ClickPage(export_statement);
  EXPECT_TRUE(FileExists(folder_ / NameOfLength(room)));
}

// A button that names no file asks for one in a dialog of its own, and the name typed there is completed with the
// data folder, so it too must fit in a path with it.
TEST_F(ButtonActions, ANameTypedForAButtonWithoutOneMustFitInAPath) {
  KeepDataIn(folder_.path());
  const size_t room = MAX_PATH - 1 - (folder_.path().size() + 1);
  const CPoint export_asked = AddButton(EXPORT_ACTION());
  const CPoint import_asked = AddButton(IMPORT_ACTION());
  const std::string server_path = "\\\\server\\share\\" + NameOfLength(250);
  // The message quotes the completed path. A bare name gets the data folder in front, while a full
  // path or a share stays as typed.
  const struct {
    std::string typed;
    std::string path;
  } too_long[] = {{NameOfLength(room + 1), folder_ / NameOfLength(room + 1)},
                  {folder_ / NameOfLength(300), folder_ / NameOfLength(300)},
                  {server_path, server_path}};
  Open();
  Type("Ann");
  for (const CPoint button : {export_asked, import_asked}) {
    for (const auto& [typed, path] : too_long) {
      ExpectDialogTyping(IDC_ACTION_FILE_NAME, typed + '\n');
      ExpectMessage(path + "\nThis path is not valid.");
      browser_->ClickPage(button);
    }
  }
  EXPECT_FALSE(FileExists(folder_ / NameOfLength(room + 1)));

  ExpectDialogTyping(IDC_ACTION_FILE_NAME, NameOfLength(room) + '\n');
  browser_->ClickPage(export_asked);
  EXPECT_TRUE(FileExists(folder_ / NameOfLength(room)));
}

// A file is written as a draft beside it, whose name the system makes in a buffer of its own length: a name that fits
// in a deep folder may leave no room for the draft's.
TEST_F(ButtonActions, AnExportIntoAFolderTooDeepForItsDraftLeavesNothingBehind) {
  // The folder's path comes to 253 characters. "\\a.vld" adds 6, so the export's own path has 259
  // and just fits, which leaves the draft's name as the one that does not.
  const std::string deep = folder_ / std::string(MAX_PATH - 7 - (folder_.path().size() + 1), 'd');
  ASSERT_TRUE(CreateDirectory(deep.c_str(), nullptr));
  KeepDataIn(deep);
  const CPoint export_a = AddButton(EXPORT_ACTION("a.vld"));
  Open();
  Type("Ann");
  ExpectFileDialogProposing("a.vld");
  ExpectMessage(deep + "\\a.vld\nThis path is not valid.");
  browser_->ClickPage(export_a);
  EXPECT_THAT(FilesIn(deep), testing::IsEmpty());
}

TEST_F(ButtonActions, ScriptAddressesAreRefusedAndNothingIsSent) {
  const CPoint to_script = AddButton(NAVIGATE_ACTION("javascript:alert(document.cookie)", false));
  // The leading blank and the mixed case must not hide the script scheme.
  const CPoint post_to_script = AddButton(SUBMIT_ACTION(" VBScript:MsgBox(1)"));
  // Local files and network shares, in the spellings that a browser on Windows opens.
  const struct {
    const char* address;
    bool submit;
  } local_addresses[] = {
      {"file:///C|/windows/win.ini", false},
      {"file:///C|/answer.htm", true},
      {"c|/secret.txt", false},
      {"C|\\secret.txt", true},
      {"\\\\server\\share\\x", false},
      {"\\\\server\\share\\answer.htm", true},
  };
  std::vector<CPoint> to_local;
  for (const auto& [address, submit] : local_addresses) {
    // The buttons keep the order of the table, on which the comparison of the sent addresses
    // relies.
    to_local.push_back(submit ? AddButton(SUBMIT_ACTION(address)) : AddButton(NAVIGATE_ACTION(address, false)));
  }
  const CPoint to_page = AddButton(NAVIGATE_ACTION("thanks.html", false));
  constexpr char kRefused[] = "The form may not open this address";
  constexpr char kWebForm[] = "http://elsewhere.test/forms/form.vlm";
  // The same file is opened under a web address and under a local one, so only the address can
  // make the difference. Local addresses are refused to the web form and open to the local one.
  for (const std::string& url : {std::string(kWebForm), "file:///" + folder_ / "form.vlm"}) {
    const bool local = url.starts_with("file:");
    form_.Save(folder_ / "form.vlm");
    ASSERT_TRUE(browser_->Open(folder_ / "form.vlm", url));
    // Requests pile up from one opening to the next, so the second round would otherwise see those
    // of the first.
    browser_->requests.clear();
    Type("Ann");
    for (const CPoint button : {to_script, post_to_script}) {
      ExpectMessage(kRefused);
      browser_->ClickPage(button);
    }
    EXPECT_EQ(browser_->requests.size(), 0u);
    for (const CPoint button : to_local) {
      if (!local) ExpectMessage(kRefused);
      browser_->ClickPage(button);
    }
    // A relative address is let through in both rounds, which shows that the refusals do not block
    // navigation as such.
    browser_->ClickPage(to_page);

    std::vector<std::string> sent;
    for (const TestBrowser::Request& request : browser_->requests) sent.push_back(request.url);
    std::vector<std::string> expected;
    if (local) {
      for (const auto& local_address : local_addresses) expected.push_back(local_address.address);
    }
    expected.push_back("thanks.html");
    EXPECT_EQ(sent, expected) << url;
    if (local) {
      browser_->ClosePage();  // Its entries have been posted.
    } else {
      // The web form's posts were all refused, and navigating to a page does not count as
      // submitting, so the entries are still unsaved.
      CloseWithUnsavedEntries();
    }
  }
}

}  // namespace
