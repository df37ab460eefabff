// The system's storage builds a compound file in memory that the process has used before, for other forms among other
// things, and leaves in the file whatever that memory held where no stream or entry lies.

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

}  // namespace
