/*
 * Drives forms inside a test browser window: they are opened, filled by keystrokes and clicks,
 * submitted and left, and the requests, messages and windows that result are checked. Most tests
 * write a small form to the fixture's folder first, type into it, and read what was posted after a
 * click on its submit button. Expected messages and dialogs are announced before the step that
 * raises them, since that step may not return until they are answered. Further browser windows on
 * the same library show that forms do not disturb one another. The x87 tests run the same entries
 * under different control words and compare the posts.
 */
#include "framework/base/text.h"
#include "resources/command_ids.h"
#include "resources/framework_ids.h"
#include "sample/form_builder.h"
#include "sample/purchase_order.h"
#include "support/browser_test.h"
#include "support/leaks.h"
#include "support/web_server.h"

namespace {

using testing::HasSubstr;

constexpr CRect kNameField{720, 720, 3600, 1080};
constexpr CRect kSubmitButton{4000, 720, 5500, 1100};
constexpr CPoint kSampleSubmit{10680, 9885};
constexpr char kAskToSave[] = "Do you want to save information entered on the form?";

class InThePage : public BrowserTest {
 protected:
  // The three fields stand 720 apart, one below the other. Qty starts at 1 and Total follows it,
  // so an untouched form holds 2.5 and a Qty of 3 gives 7.5. The address may be relative or empty.
  // Returns the path of the file, ready to be opened.
  std::string WriteForm(const std::string& name, const std::string& submit_address) {
    FormBuilder form;
    form.Text("Name", kNameField).Help("Your full name.");
    form.Number("Qty", kNameField + CPoint(0, 720)).Default("1");
    form.Number("Total", kNameField + CPoint(0, 1440)).Formula("Qty*2.5");
    form.Button("Send", kSubmitButton).Submit(submit_address);
    form.Save(folder_ / name);
    return folder_ / name;
  }

  std::string WriteSample() {
    FormBuilder form;
    BuildPurchaseOrder(form);
    form.Save(folder_ / "sample.vlm");
    return folder_ / "sample.vlm";
  }

  // Clicks into the name field of the form in that window, and types.
  static void TypeInto(TestBrowser& browser, const std::string& keys) {
    // Keys go to the window that has the focus, so with two browsers open the right one must come
    // to the front before the click and the typing.
    SetForegroundWindow(browser.window());
    browser.ClickPage(kNameField.CenterPoint());
    Type(keys);
  }

  static int ViewWidth(const TestBrowser& browser) {
    CRect view;
    GetClientRect(browser.view(), &view);
    return view.Width();
  }
};

TEST_F(InThePage, AFormIsDownloadedFilledAndSubmittedToAWebServer) {
  // The relative address is resolved against the form's own: "../orders" seen from
  // /forms/order.vlm is /orders, which the POST line below confirms.
  WriteForm("order.vlm", "../orders");
  const WebServer server(folder_);
  // Without this handler the requests go out to the web server instead of being answered within
  // the test.
  browser_->on_request = nullptr;
  ASSERT_TRUE(browser_->Navigate(server.Url("/forms/order.vlm")));
  PumpMessages();

  // The tab leads from Name to Qty, where the 3 takes the place of the default 1, so Total becomes
  // 7.5, sent as 7%2E5.
  Type("Ann Lee\t3");
  browser_->ClickPage(kSubmitButton.CenterPoint());
  // The answer comes over a socket, so messages are pumped until the page shows it.
  ASSERT_TRUE(PumpUntil([&] { return browser_->page_text() == "Thank you"; }));
  EXPECT_THAT(server.LastPost(),
              testing::AllOf(testing::StartsWith("POST /orders "), HasSubstr("application/x-www-form-urlencoded"),
                             testing::EndsWith("\r\n\r\nname=Ann%20Lee\n&qty=3\n&total=7%2E5\n")));
}

TEST_F(InThePage, EntriesThatCouldNotBeSentAreOfferedForSavingOnLeaving) {
  browser_->on_request = nullptr;
  // Nothing is expected to listen on port 1 of this machine, so the connection fails at once,
  // without a server for the test.
  ASSERT_TRUE(browser_->Open(WriteForm("order.vlm", "http://127.0.0.1:1/orders")));
  Type("Ann");
  ExpectMessage("cannot be reached");
  ExpectMessage("The form could not be submitted.");
  browser_->ClickPage(kSubmitButton.CenterPoint());
  // Lets both failure messages come and go before the question about saving is announced, which
  // belongs to closing the page.
  PumpMessages();
  ExpectMessage(kAskToSave, IDNO);
  browser_->ClosePage();
}

TEST_F(InThePage, TheSampleFormAddsUpAnOrder) {
  ASSERT_TRUE(browser_->Open(WriteSample()));
  Type("Acme Tools\tAnn Lee\tann@example.com\t12 Mill Lane\nSpringfield\t1042\t14/3/1997\t");
  Press(VK_DOWN);
  // The items come to 12 * 2.5 = 30 and 4 * 11.3 = 45.2, together 75.2. With the tax of 6.02 and
  // the delivery of 15 that makes the total of 96.22. The lone space among the tabs ticks the box
  // that is sent as card=TRUE.
  Type("\t\t \t\t\tHex bolts, M8\t12\t2.5\tBrass hinges\t4\t11.3\t");
  browser_->ClickPage(kSampleSubmit);
  EXPECT_THAT(browser_->LastPostedPairs(),
              testing::AllOf(testing::StartsWith("company=Acme%20Tools&"),
                             HasSubstr("&date=14%20Mar%201997&shipping=Express&card=TRUE&"),
                             testing::EndsWith("&tax=6%2E02&delivery=15&total=96%2E22")));
}

#if defined(__i386__)
// x87 arithmetic rounds each result to the precision and in the direction that the calling program has chosen. Runs
// `action` with the control word set to `word`, and answers the control word that it leaves.
uint16_t WithControlWord(uint16_t word, const std::function<void()>& action) {
  uint16_t own, left;
  // Stores the caller's word before loading the new one. Both are in one asm statement, so the
  // compiler can put no floating-point work between them.
  asm volatile("fnstcw %0\n\tfldcw %1" : "=m"(own) : "m"(word));
  action();
  // The word that the action left is read before the caller's own is put back; the other way
  // round, `left` would always equal `own`.
  asm volatile("fnstcw %0\n\tfldcw %1" : "=m"(left) : "m"(own));
  return left;
}

TEST_F(InThePage, NumbersComeOutTheSameWhateverPrecisionTheBrowserComputesIn) {
  constexpr uint16_t kSinglePrecisionTowardZero = 0x0C7F;  // 24 bits, rounding toward zero, exceptions masked.
  const std::string form = WriteForm("order.vlm", "http://example.com/orders");
  uint16_t browsers_own;
  asm volatile("fnstcw %0" : "=m"(browsers_own));
  std::vector<std::string> posts;
  // The first round, in the browser's own word, gives the post that the second is measured
  // against. The library is also restarted under each word, so its start-up runs under it too, and
  // it must hand the word back unchanged.
  for (const uint16_t word : {browsers_own, kSinglePrecisionTowardZero}) {
    EXPECT_EQ(WithControlWord(word, [&] { Restart(); }), word);
    ASSERT_TRUE(browser_->Open(form));
    // Worked out beforehand, so that only the typing and the click run under the changed word.
    const CPoint submit = browser_->ViewPoint(kSubmitButton.CenterPoint());
    EXPECT_EQ(WithControlWord(word,
                              [&] {
                                // The tab passes over Name, which stays empty and is therefore
                                // missing from the pairs.
                                Type("\t1234567.89");
                                Click(browser_->view(), submit);
                              }),
              word);
    posts.push_back(browser_->LastPostedPairs());
  }
  // 1234567.89 * 2.5 is 3086419.725, and the nearest double prints as 3086419.7249999996. In 24
  // bits the steps at this size are 0.125, so Qty alone would already have become 1234567.875.
  EXPECT_EQ(posts[0], "qty=1234567%2E89&total=3086419%2E7249999996");  // As a double holds the product.
  EXPECT_EQ(posts[1], posts[0]);
}

// A hook of the browser's that loads a control word of its own whenever one of the library's windows loses the focus,
// as components of the host may do when they run inside one of our calls.
class ControlWordHook {
 public:
  // Both values are set before the hook is installed, because OnMessageSent reads them from its
  // first call on. They are static, as a hook procedure is given no pointer to an object, so only
  // one hook can be in use at a time.
  ControlWordHook(HMODULE library, uint16_t word) {
    library_ = library;
    word_ = word;
    hook_ = SetWindowsHookEx(WH_CALLWNDPROC, OnMessageSent, nullptr, GetCurrentThreadId());
  }
  ~ControlWordHook() { UnhookWindowsHookEx(hook_); }
  ControlWordHook(const ControlWordHook&) = delete;
  ControlWordHook& operator=(const ControlWordHook&) = delete;

  // Never set back to zero, so a caller has to compare the counts before and after.
  static int times_loaded() { return times_loaded_; }

 private:
  static LRESULT CALLBACK OnMessageSent(int code, WPARAM sent_by_thread, LPARAM message) {
    const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(message);
    // Windows of other modules, such as the browser's own, are passed over: the word is to change
    // only while a window of the library is handling its loss of the focus.
    if (code == HC_ACTION && sent.message == WM_KILLFOCUS &&
        reinterpret_cast<HMODULE>(GetWindowLongPtr(sent.hwnd, GWLP_HINSTANCE)) == library_) {
      // The word is left loaded on return. The code that was interrupted goes on with it unless it
      // sets its own again.
      asm volatile("fldcw %0" : : "m"(word_));
      ++times_loaded_;
    }
    return CallNextHookEx(nullptr, code, sent_by_thread, message);
  }

  static inline HMODULE library_;
  static inline uint16_t word_;
  static inline int times_loaded_ = 0;
  HHOOK hook_;
};

TEST_F(InThePage, NumbersComeOutTheSameWhateverForeignCodeInsideOurCallsDoesToTheControlWord) {
  constexpr uint16_t kSinglePrecisionTowardZero = 0x0C7F;
  // 0x0C7F without the bits of 0x000D is 0x0C72. A cleared mask bit makes the processor raise an
  // exception where it would otherwise deliver infinity or a NaN.
  constexpr uint16_t kWithFaultsUnmasked = kSinglePrecisionTowardZero & ~0x000D;  // Invalid, division by 0, overflow.
  FormBuilder builder;
  builder.Number("Qty", kNameField);
  builder.Number("Total", kNameField + CPoint(0, 720)).Formula("Qty*2.5");
  // With a Qty of 1234567.89 the product is about 1.2e312, beyond the largest double of about
  // 1.8e308.
  builder.Number("Big", kNameField + CPoint(0, 1440)).Formula("Qty*1e306");  // Overflows, which faults when unmasked.
  builder.Button("Send", kSubmitButton).Submit("http://example.com/orders");
  builder.Save(folder_ / "order.vlm");
  uint16_t browsers_own;
  asm volatile("fnstcw %0" : "=m"(browsers_own));

  std::vector<std::string> posts;
  // The round without a hook comes first and supplies the post that the other two must equal.
  for (const std::optional<uint16_t> foreign :
       {std::optional<uint16_t>(), std::optional(kSinglePrecisionTowardZero), std::optional(kWithFaultsUnmasked)}) {
    Restart();
    ASSERT_TRUE(browser_->Open(folder_ / "order.vlm"));
    const CPoint submit = browser_->ViewPoint(kSubmitButton.CenterPoint());
    // Made after Restart(), so that it gets the handle of the module now loaded, and removed at
    // the end of the round, so that it does not reach into the next one.
    std::optional<ControlWordHook> hook;
    if (foreign) hook.emplace(library_->module(), *foreign);
    const int loads_before = ControlWordHook::times_loaded();
    EXPECT_EQ(WithControlWord(browsers_own,
                              [&] {
                                Type("1234567.89");
                                Click(browser_->view(), submit);
                              }),
              browsers_own);
    // Guards against a test that proves nothing: the word must have been loaded at least once with
    // the hook, and not at all without it.
    EXPECT_EQ(ControlWordHook::times_loaded() > loads_before, foreign.has_value());
    posts.push_back(browser_->LastPostedPairs());
  }
  EXPECT_THAT(posts[0], testing::StartsWith("qty=1234567%2E89&total=3086419%2E7249999996&big="));
  EXPECT_EQ(posts[1], posts[0]);
  EXPECT_EQ(posts[2], posts[0]);
}
#endif

TEST_F(InThePage, TwoFormsEachUseTheirOwnInstance) {
  TestBrowser second(*library_, {1120, 0, 2040, 900});
  ASSERT_TRUE(browser_->Open(WriteForm("a.vlm", "http://example.com/a"), "http://example.com/a.vlm"));
  ASSERT_TRUE(second.Open(WriteForm("b.vlm", "http://example.com/b"), "http://example.com/b.vlm"));

  for (const auto& [browser, name] : {std::pair(browser_.get(), "Ann"), std::pair(&second, "Bob")}) {
    TypeInto(*browser, name);
    browser->ClickPage(kSubmitButton.CenterPoint());
  }
  EXPECT_THAT(browser_->LastPostedPairs(), HasSubstr("name=Ann&"));
  EXPECT_THAT(second.LastPostedPairs(), HasSubstr("name=Bob&"));

  // Only the first browser may follow the command, so the last request of the second is still the
  // post of its form.
  browser_->SendCommand(ID_HOME_PAGE);
  EXPECT_EQ(browser_->requests.back().url, "http://www.example.com/");
  EXPECT_EQ(second.requests.back().url, "http://example.com/b");

  const int second_width = ViewWidth(second);
  const int first_width = ViewWidth(*browser_);
  // The view follows its own window: made 1000 wide, the window is 100 narrower than before, and
  // so is the view. The other view must not move.
  MoveWindow(browser_->window(), 0, 0, 1000, 700, TRUE);
  EXPECT_EQ(ViewWidth(*browser_), first_width - 100);
  EXPECT_EQ(ViewWidth(second), second_width);
}

TEST_F(InThePage, LeavingOnePageLeavesTheFormsOfTheOthersWorking) {
  const std::string first_form = WriteForm("a.vlm", "http://example.com/a");
  const std::string last_form = WriteForm("b.vlm", "http://example.com/b");
  // The form that is left is once the one opened first and once the one opened last, so neither
  // may hold something that the other needs.
  for (const bool leave_the_last : {false, true}) {
    TestBrowser second(*library_, {1120, 0, 2040, 900});
    ASSERT_TRUE(browser_->Open(first_form, "http://example.com/a.vlm"));
    ASSERT_TRUE(second.Open(last_form, "http://example.com/b.vlm"));
    TestBrowser& left = leave_the_last ? second : *browser_;
    TestBrowser& staying = leave_the_last ? *browser_ : second;
    // The form to be left is typed into last and so has the focus when it goes.
    for (TestBrowser* each : {&staying, &left}) TypeInto(*each, "Ann");

    ExpectMessage(kAskToSave, IDNO);  // Only about the form that is left.
    left.ClosePage();
    ASSERT_TRUE(staying.view());
    // The click goes into Name again, the tab on to Qty, and 3 * 2.5 gives 7.5: fields and
    // formulas still work.
    TypeInto(staying, "\t3");
    staying.ClickPage(kSubmitButton.CenterPoint());
    EXPECT_THAT(staying.LastPostedPairs(), HasSubstr("name=Ann&qty=3&total=7%2E5"));
    EXPECT_TRUE(left.Open(leave_the_last ? last_form : first_form));
  }
}

TEST_F(InThePage, AFormThatArrivesWhileAnotherIsBeingLeftStaysWhole) {
  TestBrowser next(*library_, {1120, 0, 2040, 900});
  ASSERT_TRUE(browser_->Open(WriteForm("a.vlm", "http://example.com/a")));
  Type("Ann");
  // The second form is opened from within the question, while ClosePage() of the first is still
  // waiting for the answer.
  ExpectDialog([&](HWND question) {
    EXPECT_TRUE(next.Open(WriteForm("b.vlm", "http://example.com/b")));
    PushButton(question, IDNO);
  });
  browser_->ClosePage();

  ASSERT_TRUE(next.view());
  TypeInto(next, "Bob");
  next.ClickPage(kSubmitButton.CenterPoint());
  EXPECT_THAT(next.LastPostedPairs(), HasSubstr("name=Bob"));
}

TEST_F(InThePage, TheHelpButtonHidesTheTipsAndThatIsRemembered) {
  const std::string form = WriteForm("a.vlm", "");
  ASSERT_TRUE(browser_->Open(form));
  const int beside_the_tips = ViewWidth(*browser_);
  browser_->SendCommand(ID_AUTOHELP);
  const int alone = ViewWidth(*browser_);
  // Without the tips beside it the form's view gets their room, which must be more than 150
  // pixels.
  EXPECT_GT(alone, beside_the_tips + 150);

  Restart();
  ASSERT_TRUE(browser_->Open(form));
  EXPECT_EQ(ViewWidth(*browser_), alone);
  EXPECT_THAT(ReadWholeFile(WindowsFolder() + "\\NPVELLUM.INI"), HasSubstr("AutoHelp=0"));
}

TEST_F(InThePage, AFileThatIsNoFormLeavesThePageEmpty) {
  WriteWholeFile(folder_ / "page.vlm", "<html>Not found</html>");
  // The wording does not matter here, only that there is exactly one message.
  AllowMessages();
  EXPECT_FALSE(browser_->Open(folder_ / "page.vlm"));
  EXPECT_EQ(TakeMessages().size(), 1u);
  EXPECT_TRUE(browser_->Open(WriteForm("a.vlm", "")));
}

TEST_F(InThePage, AnAddressThatCannotBeOpenedIsReportedAndShown) {
  // Error 2 is the system's code for a file that is not found. The second text stops before the
  // number, because a failed connection need not give the same one everywhere.
  const std::pair<std::string, std::string> cases[] = {
      {folder_ / "missing.vlm", " cannot be read (error 2)."},
      {"http://127.0.0.1:1/forms/order.vlm", " cannot be reached (error "},
  };
  for (const auto& [address, told] : cases) {
    std::vector<WebReply> replies;
    browser_->on_reply = [&](const WebReply& reply) { replies.push_back(reply); };
    EXPECT_FALSE(browser_->Navigate(address));
    ASSERT_EQ(replies.size(), 1u) << address;
    // No answer came from a server, so there is no HTTP status, and the text that the page shows
    // is the library's own.
    EXPECT_EQ(replies[0].status, 0);
    EXPECT_THAT(replies[0].body, testing::StartsWith(address + told));
    EXPECT_EQ(browser_->page_text(), replies[0].body);
  }
}

TEST_F(InThePage, OpeningAndLeavingManyTimesLeavesNothingBehind) {
  const std::string form = WriteSample();
  const auto visit = [&](int times) {
    for (int round = 0; round < times; ++round) {
      // An address that names the very file has it opened from a temporary copy.
      ASSERT_TRUE(browser_->Open(ToUpper(form), round % 2 ? "file://" + form : "http://example.com/order.vlm"));
      browser_->ClosePage();
    }
  };
  // One visit of each kind comes first, so that what is created once and then kept is already
  // there when the counting starts.
  visit(2);
  const int windows = CountWindows();
  const int gdi_objects = CountGdiObjects();
  const auto temporary_files = SystemTemporaryFiles();
  visit(200);
  EXPECT_EQ(CountWindows(), windows);
  EXPECT_LE(CountGdiObjects(), gdi_objects + kGdiObjectsOfTheSystem);
  EXPECT_EQ(SystemTemporaryFiles(), temporary_files);
}

TEST_F(InThePage, TheBrowserMayLeaveWhileWeWaitForTheUser) {
  const std::string form = WriteForm("a.vlm", "http://example.com/a");
  // The page goes while the dialog's own message loop is still running. WM_CLOSE is posted rather
  // than sent, so the dialog handles it only after this function has returned.
  const auto leave_then_dismiss = [&](HWND dialog) {
    AllowMessages(IDNO);
    browser_->ClosePage();
    PostMessage(dialog, WM_CLOSE, 0, 0);
  };
  const std::function<void()> kWaits[] = {
      [&] {  // A dialog.
        ExpectDialog(leave_then_dismiss);
        browser_->SendCommand(ID_SUMMARY_INFO);
      },
      [&] {  // A field's refusal.
        ExpectDialog(leave_then_dismiss);
        // 1.2.3 is no number, so the second tab makes Qty refuse to be left.
        Type("\t1.2.3\t");
      },
      [&] {  // The help popup.
        // The popup holds the mouse capture, which has to be released when the page goes.
        Press(VK_F1);
        EXPECT_NE(GetCapture(), nullptr);
        browser_->ClosePage();
      },
      [&] {  // A button that is held down.
        // Set up before the press, since the button keeps hold of the mouse until it is released;
        // half a second later the page goes under it.
        Later([&] { browser_->ClosePage(); }, 500);
        QueueMouse(browser_->view(), browser_->ViewPoint(kSubmitButton.CenterPoint()), MOUSEEVENTF_LEFTDOWN);
        PumpUntil([&] { return !browser_->instance(); });
        // The view is gone by now, so the release goes to the browser's window. Otherwise the
        // mouse button would stay down for the next test.
        QueueMouse(browser_->window(), {}, MOUSEEVENTF_LEFTUP);
      },
  };
  for (const auto& wait : kWaits) {
    ASSERT_TRUE(browser_->Open(form));
    wait();
    PumpMessages();
    // The checks after each wait: the instance is gone, nobody holds the capture, and the window
    // that a dialog had disabled takes input again.
    EXPECT_EQ(browser_->instance(), nullptr);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_TRUE(IsWindowEnabled(browser_->window()));
  }
  EXPECT_TRUE(browser_->requests.empty());
}

}  // namespace
