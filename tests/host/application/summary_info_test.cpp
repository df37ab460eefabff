/*
 * Tests the title, version and contact data kept with a form, by three routes. Bytes are written
 * into a storage in memory and read back, damaged ones included. The property sheet is then opened
 * on such data, and a callback set up beforehand works its controls while DoDialog runs. Last, a
 * separately loaded library takes over the data of an open form, and the calls it records show how
 * long its object lives.
 */
#include "host/application/summary_info.h"

#include <commctrl.h>
#include <gmock/gmock.h>

#include "framework/base/module.h"
#include "framework/io/compound_file.h"
#include "framework/windows/window.h"
#include "model/document/file/summary_library.h"
#include "resources/document_ids.h"
#include "sample/form_builder.h"
#include "support/dialogs.h"
#include "support/files.h"

namespace {

bool ReadStream(FormsDocSummaryInfo& info, std::string_view hex) {
  const MemoryCompoundFile file;
  WriteWholeStream(file.storage(), "VLSummaryInfo", FromHex(hex));
  return info.Read(file.storage());
}

// The title PO, version 2.0 and phone 555 that the tests below expect all come from these bytes.
constexpr char kTitleAndPhone[] =
    "00  43 86 0600 0300 35353500 FF"  // The contact comes first.
    "    44 81 0200 4242 FF"           // An unknown record.
    "    42 81 0500 0200 504F00  90 0100 00  85 0400 02000000 FF"
    "FF";

TEST(SummaryInfo, ReadsTheRecordsInAnyOrderAndSkipsUnknownOnes) {
  FormsDocSummaryInfo info;
  EXPECT_TRUE(ReadStream(info, kTitleAndPhone));
  EXPECT_EQ(info.GetTitle(), "PO");
  EXPECT_EQ(info.GetVersionMajor(), 2u);
  EXPECT_EQ(info.GetVersionMinor(), 0u);
  EXPECT_EQ(info.contact().phone, "555");
}

// Read reports the failure but keeps the fields it has already filled. Just the first two
// characters of the title are compared, so what follows them is left open.
TEST(SummaryInfo, KeepsWhatWasReadBeforeTheDamage) {
  for (const char* damage : {"83 0400 FFFF 00 FF FF", "83 0400 FF7F 4100", ""}) {
    FormsDocSummaryInfo info;
    EXPECT_FALSE(ReadStream(info, std::string("00 42 81 0500 0200 504F58 ") + damage)) << damage;
    EXPECT_EQ(info.GetTitle().substr(0, 2), "PO");
  }
  EXPECT_FALSE(FormsDocSummaryInfo().Read(MemoryCompoundFile().storage()));
}

// Controls belong to the page and not to the sheet, so the page must be asked for again after
// another tab is selected.
HWND CurrentPage(HWND sheet) { return reinterpret_cast<HWND>(SendMessage(sheet, PSM_GETCURRENTPAGEHWND, 0, 0)); }

TEST(SummarySheet, OnlyShowsWhenReadOnly) {
  FormsDocSummaryInfo info;
  ReadStream(info, kTitleAndPhone);
  ExpectDialog([](HWND sheet) {
    EXPECT_EQ(GetWindowTextOf(sheet), "Form Summary Information");
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(sheet, 12321)));
    const HWND title = GetDlgItem(CurrentPage(sheet), IDC_SUMMARY_TITLE);
    EXPECT_EQ(GetWindowTextOf(title), "PO");
    EXPECT_TRUE(GetWindowLong(title, GWL_STYLE) & ES_READONLY);
    // The read-only style stops the user's typing but not SetWindowText, so this proves that
    // DoDialog(true) takes nothing back from the controls, even on OK.
    SetWindowText(title, "Changed");
    SendMessage(sheet, PSM_SETCURSEL, 1, 0);
    EXPECT_EQ(GetWindowTextOf(GetDlgItem(CurrentPage(sheet), IDC_CONTACT_PHONE)), "555");
    PushButton(sheet, IDOK);
  });
  EXPECT_TRUE(info.DoDialog(true));
  EXPECT_EQ(info.GetTitle(), "PO");
}

TEST(SummarySheet, TakesTheEntriesOnceTheVersionIsANumber) {
  FormsDocSummaryInfo info;
  ReadStream(info, kTitleAndPhone);
  ExpectDialog([](HWND sheet) {
    SetDlgItemText(CurrentPage(sheet), IDC_SUMMARY_TITLE, "Order");
    SetDlgItemText(CurrentPage(sheet), IDC_SUMMARY_VERSION_MINOR, "-1");
    // The entry -1 brings up the message and leaves the sheet open, so the callback can go on to
    // enter 7 with spaces around it, which is accepted.
    SendMessage(sheet, WM_COMMAND, IDOK, 0);
    SetDlgItemText(CurrentPage(sheet), IDC_SUMMARY_VERSION_MINOR, " 7 ");
    PushButton(sheet, IDOK);
  });
  ExpectMessage("Please enter a positive integer.");
  EXPECT_TRUE(info.DoDialog(false));
  EXPECT_EQ(info.GetTitle(), "Order");
  EXPECT_EQ(info.GetVersionMinor(), 7u);
  EXPECT_EQ(info.contact().phone, "555") << "from the page that was never shown";

  ExpectDialog([](HWND sheet) {
    SetDlgItemText(CurrentPage(sheet), IDC_SUMMARY_TITLE, "Dropped");
    PushButton(sheet, IDCANCEL);
  });
  EXPECT_FALSE(info.DoDialog(false));
  EXPECT_EQ(info.GetTitle(), "Order");
}

class SummaryLibrary : public testing::Test {
 protected:
  // Runs after each test, failed or not, so that a library loaded for one test isn't still there
  // for the next.
  ~SummaryLibrary() override { ReleaseSummaryInfoLibrary(); }

  bool Load(const std::string& variant) {
    return LoadSummaryInfoLibrary(GetModuleDirectory() + "\\peers\\summary_" + variant);
  }
  std::string Calls() { return FindExport<const char*()>(GetModuleHandle("summinfo.dll"), "StandInGetCalls")(); }
};

TEST_F(SummaryLibrary, CountsAsAbsentWhenItLacksAnEntryPoint) {
  EXPECT_FALSE(Load("incomplete"));
  EXPECT_EQ(GetModuleHandle("summinfo.dll"), nullptr);
  FormBuilder form;
  EXPECT_EQ(form.model().GetSummaryInfo(form.document().GetRootStorage()), nullptr);
}

TEST_F(SummaryLibrary, KeepsOneObjectForAFormAndWritesItWhenTheFormIsSaved) {
  const TemporaryFolder folder;
  FormBuilder form;
  form.summary().title = "Order";
  form.Save(folder / "first.vlm");
  ASSERT_TRUE(Load("complete"));
  {
    // The block ends the document's life before the calls are read, which puts destroy in the
    // list. Two requests for the object give a single create.
    FDOCUMENT document;
    ASSERT_TRUE(document.OnOpenDocument(folder / "first.vlm"));
    void* info = document.GetFormModel().GetSummaryInfo(document.GetRootStorage());
    EXPECT_EQ(document.GetFormModel().GetSummaryInfo(document.GetRootStorage()), info);
    GetSummaryInfoLibrary()->DoDialog(info, true);
    ASSERT_TRUE(document.SaveCopyAs(folder / "second.vlm"));
  }
  EXPECT_EQ(Calls(), "create read show write destroy ");

  FormsDocSummaryInfo written;
  EXPECT_TRUE(written.Read(OpenCompoundFile(folder / "second.vlm")));
  EXPECT_EQ(written.GetTitle(), "Order");
}

}  // namespace
