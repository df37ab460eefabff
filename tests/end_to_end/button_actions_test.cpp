#include "filling/actions/command_actions.h"
#include "filling/actions/file_actions.h"
#include "filling/actions/set_field_action.h"
#include "filling/actions/web_actions.h"
#include "framework/windows/window.h"
#include "model/system/file_name.h"
#include "resources/filling_ids.h"
#include "sample/form_builder.h"
#include "support/browser_test.h"

namespace {

using namespace std::string_literals;

constexpr char kServer[] = "http://example.com/order";

class ButtonActions : public BrowserTest {
 protected:
  ButtonActions() {
    form_.Text("Name");
    quantity_ = form_.Number("Qty").id();
    form_.Number("Total").Formula("Qty*2");
    submit_ = AddButton(SUBMIT_ACTION(kServer));
  }

  // Answers where to click.
  template <class... Actions>
  CPoint AddButton(Actions... actions) {
    const CRect place(CPoint(6000, 720 + 500 * buttons_++), CSize(1500, 400));
    ButtonHandle button = form_.Button("Go", place);
    (button.Action(actions.Clone()), ...);
    return place.CenterPoint();
  }

  void Open() {
    form_.Save(folder_ / "form.vlm");
    ASSERT_TRUE(browser_->Open(folder_ / "form.vlm"));
  }

  std::string Submitted() {
    browser_->ClickPage(submit_);
    return browser_->LastPostedPairs();
  }

  void CloseWithUnsavedEntries() {
    ExpectMessage("Do you want to save information entered on the form?", IDNO);
    browser_->ClosePage();
  }

  FormBuilder form_;
  int buttons_ = 0;
  uint16_t quantity_;
  CPoint submit_;
};

TEST_F(ButtonActions, SubmitHandsTheBrowserTheseBytes) {
  Open();
  Type("Ann Lee\t2.5");
  browser_->ClickPage(submit_);
  browser_->user_agent = "Other/1.0";
  browser_->ClickPage(submit_);

  const std::string body = "name=Ann%20Lee\n&qty=2%2E5\n&total=5\n\0"s;
  ASSERT_EQ(browser_->requests.size(), 2u);
  EXPECT_EQ(browser_->requests[0].url, kServer);
  EXPECT_EQ(browser_->requests[0].target, "_self");
  EXPECT_EQ(browser_->requests[0].post_data,
            "content-type:\tapplication/x-www-form-urlencoded\ncontent-length:\t35\n\n" + body);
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
  for (const auto& failure : cases) {
    Open();
    browser_->user_agent = failure.user_agent;
    browser_->answer = failure.answer;
    Type("Ann");
    ExpectMessage(failure.message);
    browser_->ClickPage(failure.button);
    CloseWithUnsavedEntries();
  }
  EXPECT_EQ(browser_->requests.size(), 2u);
}

// Filling starts afresh once the browser has taken a post; only its notice tells whether the entries got there.
TEST_F(ButtonActions, EntriesThatTheBrowserCouldNotSendAreUnsavedAgain) {
  const struct {
    NPReason reason;
    bool failed;
  } cases[] = {{NPRES_DONE, false}, {NPRES_NETWORK_ERR, true}, {NPRES_USER_BREAK, true}};
  const BrowserWindow::Request foreign{kServer, "_self", {}, reinterpret_cast<void*>(~uintptr_t{0})};
  for (const auto& notice : cases) {
    Open();
    Type("Ann");
    browser_->ClickPage(submit_);
    const BrowserWindow::Request post = browser_->requests.back();
    ASSERT_NE(post.notify_data.value_or(nullptr), nullptr);
    browser_->Notify(foreign, NPRES_NETWORK_ERR);
    if (notice.failed) ExpectMessage("The form could not be submitted.");
    browser_->Notify(post, notice.reason);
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
  for (int round = 0; round < 2; ++round) {
    ExpectMessage("Save current contents ?", IDYES);
    ExpectFileDialog("");
    browser_->ClickPage(clear);
  }
  EXPECT_EQ(Submitted(), "name=Ann&total=0");
}

TEST_F(ButtonActions, AFormReachesFilesOfItsOwnChoiceOnlyWithTheUsersConsent) {
  browser_.reset();
  library_.reset();  // It writes its settings as it goes.
  WritePrivateProfileString("UserSettings", "FormDataPath", folder_.path().c_str(), "VLPREFS.INI");
  Restart();
  const std::string victim = folder_ / "victim.vld";
  const CPoint plain_export = AddButton(EXPORT_ACTION("plain.vld"));
  const CPoint plain_import = AddButton(IMPORT_ACTION("plain.vld"));
  const std::pair<std::string, CPoint> daring[] = {
      {victim, AddButton(EXPORT_ACTION(victim))},
      {"..\\a.vld", AddButton(EXPORT_ACTION("..\\a.vld"))},
      {"autoexec.bat", AddButton(EXPORT_ACTION("autoexec.bat"))},
      {"prn.vld", AddButton(EXPORT_ACTION("prn.vld"))},
      {"./plain.vld", AddButton(IMPORT_ACTION("./plain.vld"))},
  };
  Open();
  Type("Ann\t3");
  for (int press = 0; press < 2; ++press) browser_->ClickPage(plain_export);
  EXPECT_TRUE(FileExists(folder_ / "plain.vld"));

  Type("5");
  for (const auto& [name, button] : daring) {
    ExpectDialog([&name](HWND dialog) {
      EXPECT_EQ(GetWindowTextOf(GetDlgItem(dialog, IDC_ACTION_FILE_NAME)), name);
      PushButton(dialog, IDCANCEL);
    });
    browser_->ClickPage(button);
  }
  EXPECT_FALSE(FileExists(victim));
  EXPECT_EQ(Submitted(), "name=Ann&qty=5&total=10");

  ExpectDialog([](HWND dialog) { PushButton(dialog, IDOK); });
  browser_->ClickPage(daring[0].second);
  EXPECT_TRUE(FileExists(victim));
  browser_->ClickPage(plain_import);
  EXPECT_EQ(Submitted(), "name=Ann&qty=3&total=6");
}

}  // namespace
