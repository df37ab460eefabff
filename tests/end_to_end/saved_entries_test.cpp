/*
 * Types into a form in the browser and checks that the entries are kept in a cache and offered on
 * a later visit. Visit writes a small form and opens it under a chosen address, and CloseAndSave
 * or a save command stores what was typed. Submitted then posts the form, so the posted pairs show
 * which values came back. Messages and dialogs are announced before the action that raises them.
 * The tests work through a shared form path and cache folder, so the order of steps decides what
 * is on offer.
 */
#include <algorithm>

#include "framework/base/text.h"
#include "framework/io/compound_file.h"
#include "resources/command_ids.h"
#include "resources/framework_ids.h"
#include "sample/form_builder.h"
#include "support/browser_test.h"

namespace {

constexpr char kAskToSave[] = "Do you want to save information entered on the form?";
constexpr char kWillBeSaved[] = "The information will be saved on your hard disk";
constexpr char kOfferSameForm[] = "previously entered on to this form";
constexpr char kOfferOtherVersion[] = "previously entered on a different version of this form";
constexpr char kUrl[] = "http://example.com/forms/order.vlm";
constexpr COLORREF kDiskBlue = RGB(0x2F, 0x74, 0xD0);  // Of the Save button's picture.

// The form is built so that values are easy to trace. Total is Qty*2 and Qty starts at 1, so an
// untouched form posts qty=1&total=2, with the blank Name left out. Typing Ann, Tab and 4 gives
// name=Ann&qty=4&total=8.
class SavedEntries : public BrowserTest {
 protected:
  // Serves both to place the button and to click it, so the two cannot drift apart; the click
  // lands at (4750, 910) in the form's own units.
  static constexpr CRect kSubmitButton{4000, 720, 5500, 1100};

  // The old page closes first, so a message expected around a visit can come from that close as
  // well as from the opening. The file at path_ is rewritten on every call, while url is only the
  // address it is opened under. A failed assertion leaves just this helper, and the calling test
  // runs on.
  void Visit(const std::string& title = "Order", int version = 1, const std::string& url = kUrl) {
    browser_->ClosePage();
    FormBuilder form;
    form.summary().title = title;
    form.summary().version_major = version;
    form.Text("Name");
    form.Number("Qty").Default("1");
    form.Number("Total").Formula("Qty*2");
    form.Button("Send", kSubmitButton).Submit("http://example.com/order");
    form.Save(path_);
    ASSERT_TRUE(browser_->Open(path_, url));
  }

  // One close brings both messages in this order, the question answered with Yes and then the
  // notice. Call it only while entries are unsaved, since otherwise neither message is due.
  void CloseAndSave() {
    ExpectMessage(kAskToSave, IDYES);
    ExpectMessage(kWillBeSaved);
    browser_->ClosePage();
  }

  std::string Submitted() {
    browser_->ClickPage(kSubmitButton.CenterPoint());
    return browser_->LastPostedPairs();
  }

  // Covers two full updates, at 500 and 1000 milliseconds, wherever in the cycle the wait begins.
  static constexpr int kToolbarUpdate = 1200;  // The buttons are brought up to date every half second.
  const std::string path_ = folder_ / "download.vlm";
  const std::string cache_ = WindowsFolder() + "\\Orvindelcache";
};

TEST_F(SavedEntries, ComeBackForTheSameFormAnotherVersionAndTheSameAddress) {
  Visit();
  Type("Ann\t4");  // The last value is still in its editor.
  CloseAndSave();
  Restart();

  ExpectMessage(kOfferSameForm, IDYES);
  // The path differs from the saved one, but title, version and host agree, and that is enough for
  // an offer.
  Visit("Order", 1, "http://example.com/mirror/o.vlm");
  EXPECT_EQ(Submitted(), "name=Ann&qty=4&total=8");

  ExpectMessage(kOfferOtherVersion, IDYES);
  Visit("Order", 2);
  EXPECT_EQ(Submitted(), "name=Ann&qty=4&total=8");

  ExpectMessage(kOfferSameForm, IDYES);
  // Here the title is not the saved one, so the match has to come from the address.
  Visit("");
  EXPECT_EQ(Submitted(), "name=Ann&qty=4&total=8");

  // Declining yields the default values but does not discard the entries: order-1.vld is still in
  // the listing at the end.
  ExpectMessage(kOfferSameForm, IDNO);
  Visit();
  EXPECT_EQ(Submitted(), "qty=1&total=2");

  Visit("Another", 1, "http://example.com/another.vlm");
  browser_->ClosePage();  // Neither offers nor asks anything.
  EXPECT_THAT(FilesIn(cache_), testing::ElementsAre("order-1.vld", "orvindel cache index"));
}

TEST_F(SavedEntries, AreKeptByCtrlSWithTheValueStillInItsEditor) {
  Visit();
  Type("Ann\t4");
  ExpectMessage(kWillBeSaved);
  // The 4 has to be taken from the open editor. If only finished fields were stored, the
  // submission after the restart would show qty=1&total=2.
  Press('S', {VK_CONTROL});
  EXPECT_THAT(FilesIn(cache_), testing::ElementsAre("order-1.vld", "orvindel cache index"));
  browser_->ClosePage();  // Asks nothing, for nothing has changed since.
  Restart();

  ExpectMessage(kOfferSameForm, IDYES);
  Visit();
  EXPECT_EQ(Submitted(), "name=Ann&qty=4&total=8");
}

// The same form open in two pages: whichever page keeps its entries last, those are offered on the next visit, and the
// cache holds one file for the form.
TEST_F(SavedEntries, KeptFromTwoPagesAreTheLastKept) {
  // The page is an index into the pages array below. Keys follow a click on the Name field, so a
  // leading tab goes on to Qty and leaves the name alone.
  struct Keep {
    int page;
    const char* keys;
  };
  struct Case {
    std::vector<Keep> keeps;
    const char* offered;
  };
  // In the third case page 0 keeps Ann, page 1 keeps Bob, then page 0 keeps Qty 5 beside its own
  // Ann, giving a total of 10. Entries are thus stored as a whole page and not merged. In the last
  // case 6 replaces the 5 instead of making 56.
  const Case cases[] = {
      {{{0, "Ann"}, {1, "Bob"}}, "name=Bob&qty=1&total=2"},
      {{{1, "Bob"}, {0, "Ann"}}, "name=Ann&qty=1&total=2"},
      {{{0, "Ann"}, {1, "Bob"}, {0, "\t5"}}, "name=Ann&qty=5&total=10"},
      {{{1, "Bob"}, {0, "Ann"}, {1, "\t5"}, {1, "\t6"}}, "name=Bob&qty=6&total=12"},
  };
  const CPoint name_field(2160, 720 + FormBuilder::kRowHeight / 2);
  const std::string copy = folder_ / "second download.vlm";
  for (const auto& [keeps, offered] : cases) {
    // Entries left from the previous round would otherwise bring up an offer in the Visit that
    // follows.
    RemoveFolder(cache_);
    Visit();
    // Passing false lets the copy from the previous round be overwritten. Both files are opened
    // under kUrl, which makes them the same form despite their different paths.
    ASSERT_TRUE(CopyFile(path_.c_str(), copy.c_str(), false));
    TestBrowser other(*library_, {1120, 0, 2040, 900});
    ASSERT_TRUE(other.Open(copy, kUrl));
    TestBrowser* pages[] = {browser_.get(), &other};

    for (const auto& [page, keys] : keeps) {
      // Type and Press are given no window, so the right page must be in front and its field
      // clicked before the keys are sent.
      SetForegroundWindow(pages[page]->window());
      pages[page]->ClickPage(name_field);
      Type(keys);
      ExpectMessage(kWillBeSaved);
      Press('S', {VK_CONTROL});
    }
    other.ClosePage();  // Neither asks anything.
    browser_->ClosePage();
    EXPECT_THAT(FilesIn(cache_), testing::ElementsAre(testing::EndsWith(".vld"), "orvindel cache index")) << offered;

    ExpectMessage(kOfferSameForm, IDYES);
    Visit();
    EXPECT_EQ(Submitted(), offered);
  }
}

// The site of a local form is its folder, so a form downloaded beside others is not offered what was typed elsewhere.
TEST_F(SavedEntries, AreOfferedByTitleOnlyToTheSiteThatSavedThem) {
  struct Site {
    const char* saved_at;
    std::vector<const char*> elsewhere;
    const char* same_site;
  };
  // The web addresses differ in host, scheme, port, and in a name before the @ that only looks
  // like the host. The matching one differs just in letter case, the default port 80 and the path.
  // For files, the parent folder, a subfolder and a server all count as elsewhere, while c| for
  // C:, letter case and ./ make no difference.
  const Site sites[] = {
      {kUrl,
       {"http://example.net/forms/order.vlm", "https://example.com/forms/order.vlm",
        "http://example.com:8080/forms/order.vlm", "http://example.com@example.net/order.vlm"},
       "HTTP://Example.COM:80/other/order.vlm"},
      {"file:///C:/Users/me/order.vlm",
       {"file:///C:/Downloads/order.vlm", "file:///C:/Users/order.vlm", "file:///C:/Users/me/sub/order.vlm",
        "file://server/Users/me/order.vlm"},
       "FILE:///c|/users/ME/./copy.vlm"},
  };
  for (const auto& [saved_at, elsewhere, same_site] : sites) {
    RemoveFolder(cache_);
    Visit("Order", 1, saved_at);
    Type("Ann\t4");
    CloseAndSave();

    // These visits come before the matching one, which also shows that a visit without an offer
    // leaves the stored entries in place.
    for (const char* other : elsewhere) {
      Visit("Order", 1, other);  // Asks nothing.
      EXPECT_EQ(Submitted(), "qty=1&total=2") << other;
    }
    ExpectMessage(kOfferSameForm, IDYES);
    Visit("Order", 1, same_site);
    EXPECT_EQ(Submitted(), "name=Ann&qty=4&total=8") << same_site;
  }
}

// The index has no place for a form without an address, so nothing may promise to keep its entries.
// Other writers put every cell of a table into the filling order, and a table that cannot be built is left out.
TEST_F(SavedEntries, AreSubmittedCopiedAndKeptWhenATableIsLeftOut) {
  FormBuilder form;
  form.summary().title = "Order";
  form.Text("Name");
  form.Table("T", {{"N", FieldType::Number}}, 2);
  form.Button("Send", kSubmitButton).Submit("http://example.com/order");
  form.Save(path_);
  {
    // The storage is held only within this block, so it is released before the browser opens the
    // same path.
    const ComPtr<IStorage> file = OpenCompoundFile(path_);
    Bytes contents = ReadWholeStream(file, "Contents");
    const Bytes shape = FromHex("81 0A00 0100 0200");  // One column of two rows.
    const auto place = std::search(contents.begin(), contents.end(), shape.begin(), shape.end());
    ASSERT_NE(place, contents.end());
    // In 81 0A 00 01 00 02 00, index 3 is the low byte of the column count, so 01 00 becomes 00 00
    // and the two rows stay.
    place[3] = 0;  // No column.
    WriteWholeStream(file, "Contents", contents);
    file->Commit(STGC_DEFAULT);
  }
  const std::string copy = folder_ / "copy.vlm";

  // Opened directly, because Visit would write a fresh form over the altered table.
  ASSERT_TRUE(browser_->Open(path_, kUrl));
  Type("Ann");
  ExpectFileDialog(copy);
  browser_->SendCommand(ID_FILE_SAVE_COPY_AS);
  CloseAndSave();

  ExpectMessage(kOfferSameForm, IDYES);
  ASSERT_TRUE(browser_->Open(path_, kUrl));
  EXPECT_EQ(Submitted(), "name=Ann");
  ASSERT_TRUE(browser_->Open(copy, "http://example.net/copy.vlm"));
  Type("Bob");
  EXPECT_EQ(Submitted(), "name=Bob");
}

TEST_F(SavedEntries, AreNotOfferedToBeKeptForAFormWithoutAnAddress) {
  // Pumps messages before looking, so that the button has caught up with the page. The blue count
  // is only compared with that of an enabled button, which spares the test an exact number of
  // pixels.
  const auto save_button_colour = [&] {
    PumpFor(kToolbarUpdate);
    return Picture::Of(browser_->toolbar()).Count(kDiskBlue, {0, 0, 200, 100});
  };
  Visit();
  const int enabled = save_button_colour();
  EXPECT_GT(enabled, 0);
  browser_->ClosePage();

  Visit("Order", 1, "");
  EXPECT_LT(save_button_colour(), enabled);
  Type("Ann");
  browser_->SendCommand(ID_FILE_SAVE);  // Says nothing.
  browser_->ClosePage();                // Asks nothing.
  EXPECT_THAT(FilesIn(cache_), testing::ElementsAre("orvindel cache index"));
}

TEST_F(SavedEntries, AFailedSaveIsReportedAndOfferedAgainOnClosing) {
  Visit();
  Type("Ann");
  {
    // The lock lasts to the end of the block, so the save inside fails and the later one on
    // closing can succeed.
    const auto lock = KeepFromOthers(cache_ + "\\orvindel cache index");
    ExpectMessage(kWillBeSaved);
    ExpectMessage("could not be saved");
    browser_->SendCommand(ID_FILE_SAVE);
  }
  // No file is left that the index does not name.
  EXPECT_THAT(FilesIn(cache_), testing::ElementsAre("orvindel cache index"));
  CloseAndSave();

  ExpectMessage(kOfferSameForm, IDYES);
  Visit();
  const std::string file = cache_ + "\\order-1.vld";
  // Taken before the second failure, to show that a save that cannot finish leaves the earlier
  // entries byte for byte as they were.
  const std::string saved = ReadWholeFile(file);
  Type("\t7");
  {
    const auto lock = KeepFromOthers(file);
    ExpectMessage(kWillBeSaved);
    ExpectMessage("order-1.vld");
    browser_->SendCommand(ID_FILE_SAVE);
  }
  EXPECT_EQ(ReadWholeFile(file), saved);

  RemoveFolder(cache_);  // Not even this gets in the way.
  // The 7 is still unsaved after the failed attempt, so the close asks again, and the folder has
  // to be made anew for the entries to be stored.
  CloseAndSave();
  ExpectMessage(kOfferSameForm, IDYES);
  Visit();
  EXPECT_EQ(Submitted(), "name=Ann&qty=7&total=14");
}

TEST_F(SavedEntries, TheBrowserMayLeaveThePageWhileTheyAreOffered) {
  Visit();
  Type("Ann");
  CloseAndSave();
  // The handler runs while Open is still waiting for an answer, so the page goes away underneath
  // its own question. Open must then report failure, even though the answer is Yes.
  ExpectDialog([&](HWND question) {
    browser_->ClosePage();
    PushButton(question, IDYES);
  });
  EXPECT_FALSE(browser_->Open(path_, kUrl));

  ExpectMessage(kOfferSameForm, IDYES);
  Visit();
  EXPECT_EQ(Submitted(), "name=Ann&qty=1&total=2");
}

TEST_F(SavedEntries, StayOfferedWhileTheBrowserLeavesAnotherPage) {
  Visit();
  Type("Ann");
  CloseAndSave();
  FormBuilder another;
  another.summary().title = "Another";
  another.Text("Name");
  another.Save(folder_ / "another.vlm");

  for (const bool another_is_shown : {false, true}) {
    TestBrowser other(*library_, {1120, 0, 2040, 900});
    if (another_is_shown) {
      ASSERT_TRUE(other.Open(folder_ / "another.vlm", "http://example.com/another.vlm"));
    } else {
      other.CreateInstance();  // Its download failed.
    }
    // The other browser closes while the question belongs to browser_, which must still get its
    // answer and open. The handler refers to other, so it has to run before this round ends.
    ExpectDialog([&](HWND question) {
      other.ClosePage();
      PushButton(question, IDYES);
    });
    ASSERT_TRUE(browser_->Open(path_, kUrl));
    EXPECT_EQ(Submitted(), "name=Ann&qty=1&total=2");
  }
}

TEST_F(SavedEntries, GoToAContentsFileAndComeBack) {
  const std::string contents = folder_ / "mine.vlx";
  Visit();
  Type("Ann\t4");
  ExpectFileDialog(contents);
  browser_->SendCommand(ID_EXPORT_CONTENTS);
  // Exporting counts as saving, so the close inside Visit asks nothing. The cache got no entries
  // either, so no offer appears and the values return only through the import.
  Visit();  // Nothing is left to be saved.

  ExpectFileDialog(contents);
  browser_->SendCommand(ID_IMPORT_CONTENTS);
  EXPECT_EQ(Submitted(), "name=Ann&qty=4&total=8");

  Type("\t5");
  ExpectFileDialog("");
  browser_->SendCommand(ID_EXPORT_CONTENTS);
  ExpectMessage(kAskToSave, IDNO);
  browser_->ClosePage();
}

TEST_F(SavedEntries, SaveValuesLeavesThemToBeSavedBeforeThePageCloses) {
  Visit();
  Type("Ann");
  // Saving values this way does not mark the entries as saved, so the question still comes on
  // closing.
  browser_->SendCommand(ID_SAVE_VALUES);
  ExpectMessage(kAskToSave, IDNO);
  browser_->ClosePage();
}

TEST_F(SavedEntries, SaveValuesNeverWritesIntoTheBrowsersFile) {
  Visit();
  browser_->ClosePage();
  const std::string form = ReadWholeFile(path_);
  // The same file under different letter case, so a plain comparison of paths would not recognize
  // it.
  const std::string local_path = ToUpper(path_);
  const std::set<std::string> temporary_files = SystemTemporaryFiles();

  for (const std::string& url : {std::string(kUrl), "file://" + local_path}) {
    ASSERT_TRUE(browser_->Open(local_path, url));
    Type("Ann\t4");
    browser_->SendCommand(ID_SAVE_VALUES);
    // The 9 is typed after the values were saved, so reloading has to bring back 4 and a total of
    // 8.
    Type("\t9\t");
    browser_->SendCommand(ID_RELOAD_VALUES);
    EXPECT_EQ(Submitted(), "name=Ann&qty=4&total=8");
    browser_->ClosePage();
    EXPECT_EQ(ReadWholeFile(path_), form);
    EXPECT_EQ(SystemTemporaryFiles(), temporary_files);
  }
}

}  // namespace
