// The system's storage builds a compound file in memory that the process has used before, for other forms among other
// things, and leaves in the file whatever that memory held where no stream or entry lies.

#include "framework/base/text.h"
#include "resources/command_ids.h"
#include "sample/form_builder.h"
#include "support/browser_test.h"
#include "support/compound_file_bytes.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr char kAskToSave[] = "Do you want to save information entered on the form?";
constexpr char kSecret[] = "Zebra Quartz 4711";
constexpr COLORREF kSecretColour = RGB(0x5A, 0xA5, 0x3C);
constexpr CRect kSubmitButton{4000, 720, 5500, 1100};
constexpr char kWebForm[] = "http://example.com/forms/form.vlm";

class CleanFiles : public BrowserTest {
 protected:
  void SaveCopyAs(const std::string& path) {
    ExpectFileDialog(path);
    browser_->SendCommand(ID_FILE_SAVE_COPY_AS);
  }

  // A form that puts a secret into the process's memory: typed, in a picture and in its own file.
  void FillSecretForm() {
    FormBuilder form;
    form.Memo("Note");
    form.Picture(MakeSolidDib({40, 40}, kSecretColour), {3000, 2000, 5000, 4000});
    form.Label(kSecret);
    form.Save(folder_ / "secret.vlm");
    ASSERT_TRUE(browser_->Open(folder_ / "secret.vlm"));
    Type(kSecret);
    SaveCopyAs(folder_ / "secret copy.vlm");
    ExpectMessage(kAskToSave, IDNO);
  }
};

std::string WideText(std::string_view text) {
  std::string wide;
  for (const char character : text) wide += {character, '\0'};
  return wide;
}

TEST_F(CleanFiles, ACopyHoldsOnlyItsOwnFormAndEntries) {
  FillSecretForm();
  FormBuilder form;
  form.Text("Name");
  form.Button("Send", kSubmitButton).Submit("http://example.com/order");
  form.Save(folder_ / "order.vlm");
  ASSERT_TRUE(browser_->Open(folder_ / "order.vlm"));
  Type("Bob");
  SaveCopyAs(folder_ / "copy.vlm");
  SaveCopyAs(folder_ / "copy again.vlm");

  for (const char* name : {"secret copy.vlm", "copy.vlm", "copy again.vlm"}) {
    SCOPED_TRACE(name);
    const std::string file = ReadWholeFile(folder_ / name);
    EXPECT_THAT(CompoundFileBytes(Bytes(file.begin(), file.end())).Leftovers(), IsEmpty());
  }
  for (const char* name : {"copy.vlm", "copy again.vlm"}) {
    SCOPED_TRACE(name);
    const std::string file = ReadWholeFile(folder_ / name);
    EXPECT_THAT(file, Not(HasSubstr(kSecret)));
    EXPECT_THAT(file, Not(HasSubstr(WideText(kSecret))));
  }

  ExpectMessage(kAskToSave, IDNO);
  ASSERT_TRUE(browser_->Open(folder_ / "copy again.vlm"));
  browser_->SendCommand(ID_RELOAD_VALUES);
  browser_->ClickPage(kSubmitButton.CenterPoint());
  EXPECT_EQ(browser_->LastPostedPairs(), "name=Bob");
}

// The counter of a form with a number that counts lies in the form's own file. A form on the disk is shared by all
// who open it; a downloaded one is the browser's copy, which the document works in, and into which a copy saved under
// its own name goes.
TEST_F(CleanFiles, FormFilesWrittenInPlaceHoldOnlyWhatTheyUse) {
  FillSecretForm();
  FormBuilder form;
  form.Text("Name");
  form.Number("Serial").Default("100").AutoIncrement();
  form.Button("Send", kSubmitButton).Submit("http://example.com/order");
  form.Picture(MakeSolidDib({20, 20}, RGB(0, 0, 0xFF)), {3000, 2000, 4000, 3000});
  form.summary().title = "Orders";  // Its entry fills the directory's sector, so the counter's needs another.
  const std::string local = ToUpper(folder_ / "local.vlm");
  const std::string downloaded = folder_ / "downloaded.vlm";
  form.Save(local);
  form.Save(downloaded);
  const auto expect_clean = [](const std::string& path) {
    SCOPED_TRACE(path);
    const std::string file = ReadWholeFile(path);
    EXPECT_THAT(CompoundFileBytes(Bytes(file.begin(), file.end())).Leftovers(), IsEmpty());
    EXPECT_THAT(file, Not(HasSubstr(WideText(kSecret))));
  };

  for (const auto& [path, url] : {std::pair{local, "file://" + local}, std::pair{downloaded, std::string(kWebForm)}}) {
    ASSERT_TRUE(browser_->Open(path, url));
    browser_->SendCommand(ID_CLEAR_VALUES);
    browser_->SendCommand(ID_CLEAR_VALUES);  // Gives the number back and takes it again.
    browser_->ClosePage();
    expect_clean(path);
  }

  ASSERT_TRUE(browser_->Open(downloaded));
  Type("Ann");
  ExpectFileDialog(downloaded);
  ExpectMessage("Do you want to replace it?", IDYES);
  browser_->SendCommand(ID_FILE_SAVE_COPY_AS);
  ExpectMessage(kAskToSave, IDNO);
  browser_->ClosePage();
  expect_clean(downloaded);

  ASSERT_TRUE(browser_->Open(downloaded));
  browser_->SendCommand(ID_RELOAD_VALUES);
  browser_->ClickPage(kSubmitButton.CenterPoint());
  EXPECT_EQ(browser_->LastPostedPairs(), "name=Ann&serial=100");
}

}  // namespace
