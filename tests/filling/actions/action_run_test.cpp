/*
 * Presses a form button that carries a list of actions and checks what the running list does to
 * the document, the files and the screen. Each test sets folders first where it needs them, then
 * calls OpenWith to add the button and open the form. Expected messages and dialogs are registered
 * before PressButton, because they appear while the click is being handled. The last test skips
 * the form and calls the path resolver directly, the same one that supplies expected texts to the
 * test of overlong names.
 */
#include "filling/actions/file_actions.h"
#include "model/objects/buttons/actions/action_list.h"
#include "model/objects/buttons/actions/command_actions.h"
#include "model/objects/buttons/actions/file_actions.h"
#include "model/objects/buttons/actions/set_field_action.h"
#include "model/objects/buttons/actions/web_actions.h"
#include "model/system/file_name.h"
#include "resources/filling_ids.h"
#include "support/filler_test.h"

namespace {

using namespace std::string_literals;

class ActionRun : public FillerTest {
 protected:
  static constexpr CRect kButton{4000, 720, 5500, 1100};

  ActionRun() {
    name_ = form_.Text("Name").Required().id();
    quantity_ = form_.Number("Qty").id();
    form_.Number("Total").Formula("Qty*2");
  }

  // Adds a clone of each action in argument order, which is the order the tests expect them to run
  // in. The button has to be in the form before OpenForm, so a test calls this once, after its
  // other form changes.
  template <class... Actions>
  void OpenWith(Actions... actions) {
    ButtonHandle button = form_.Button("Go", kButton);
    (button.Action(actions.Clone()), ...);
    OpenForm();
  }

  // The rectangle is in form units and is converted at each press, so the form must be open and
  // the click follows the current view.
  void PressButton() { Click(view().hwnd(), view().FormToDeviceRect(kButton).CenterPoint()); }

  uint16_t name_;
  uint16_t quantity_;
};

// The first press finds the required Name empty, so the list ends before 21 reaches Qty. After
// Name is filled, the second press sets Qty to 21 and the formula gives 21 * 2 = 42.
TEST_F(ActionRun, ValidateStopsTheListAndSetFieldRecalculates) {
  OpenWith(SUBMIT_ACTION("http://example.com/"), VALIDATE_ACTION(), SETFIELD_ACTION(quantity_, 21.0));
  ExpectMessage("must be filled in");
  PressButton();
  EXPECT_EQ(TextOf("Qty"), "");

  Type("Ann");
  PressButton();
  EXPECT_EQ(TextOf("Total"), "42");
  EXPECT_TRUE(document_->IsModified());
}

TEST_F(ActionRun, CloseAsksOnceAndStopsOnCancel) {
  OpenWith(CLOSE_ACTION(), EXPORT_ACTION("after.vld"));
  Type("Ann");
  ExpectMessage("Save current contents ?", IDCANCEL);
  PressButton();
  // Stops the test here if the document is gone, because the next lines dereference it.
  ASSERT_TRUE(document_);
  EXPECT_EQ(TextOf("Name"), "Ann");
  EXPECT_TRUE(document_->IsModified());
  EXPECT_TRUE(view().GetCurrentField());

  // Answering No closes without saving. The export that follows in the list must then not run, as
  // its document no longer exists.
  ExpectMessage("Save current contents ?", IDNO);
  PressButton();
  EXPECT_FALSE(document_);
  EXPECT_FALSE(FileExists(folder_ / "after.vld"));
}

TEST_F(ActionRun, OpenFormLooksInTheFormsFolder) {
  FormBuilder other;
  other.Text("Other");
  other.Save(folder_ / "other.vlm");
  // Points the data folder at a place without the form, so a lookup there would not find it.
  GetDataFolder() = folder_ / "elsewhere";
  OpenWith(OPENFORM_ACTION("other.vlm"));
  PressButton();
  const std::vector<CDocument*>& documents = app_.GetFirstDocTemplate()->documents();
  ASSERT_EQ(documents.size(), 2u);
  EXPECT_EQ(documents.back()->GetPathName(), folder_ / "other.vlm");
}

TEST_F(ActionRun, OpenFormWithoutANameAsksForTheForm) {
  FormBuilder().Save(folder_ / "other.vlm");
  OpenWith(OPENFORM_ACTION());
  ExpectFileDialog(folder_ / "other.vlm");
  PressButton();
  EXPECT_EQ(app_.GetFirstDocTemplate()->documents().size(), 2u);
}

// Neither folder is created by the test, so a file inside proves that the export made its folder.
// The third path names its own folder, which is reported and not created.
TEST_F(ActionRun, ExportMakesTheDataFolderAndTheFormsFolderButNoOther) {
  GetDataFolder() = folder_ / "data";
  GetFormsFolder() = folder_ / "forms\\";
  OpenWith(EXPORT_ACTION("a.vld"), EXPORT_ACTION("b.vlx"), EXPORT_ACTION(folder_ / "missing\\c.vld"));
  ExpectMessage("missing");
  PressButton();
  EXPECT_TRUE(FileExists(folder_ / "data\\a.vld"));
  EXPECT_TRUE(FileExists(folder_ / "forms\\b.vlx"));
}

// Device names are recognised without an extension, after a drive, and in mixed case with an
// extension. Three messages from one press also show that a refused file does not end the list.
TEST_F(ActionRun, ADeviceIsNeitherReadNorWritten) {
  GetDataFolder() = folder_.path();
  OpenWith(IMPORT_ACTION("con"), IMPORT_ACTION("C:/nul"), EXPORT_ACTION("Clock$.vld"));
  for (const char* path : {"\\con", "C:/nul", "\\Clock$.vld"}) ExpectMessage(path + "\nThis path is not valid."s);
  PressButton();
  EXPECT_FALSE(FileExists(folder_ / "Clock$.vld"));
}

TEST_F(ActionRun, ANameTooLongForItsFolderIsNeitherReadNorWritten) {
  GetDataFolder() = folder_.path();
  GetFormsFolder() = folder_.path();
  // MAX_PATH counts the terminating null, and one more character goes to the separator. With a
  // folder path of 30 characters, room is 260 - 1 - 31 = 228, and 30 + 1 + 228 = 259 characters
  // just fit.
  const size_t room = MAX_PATH - 1 - (folder_.path().size() + 1);  // For the longest name that the folder takes.
  // The length includes the extension, so it must not be smaller than the extension.
  const auto name_of_length = [](size_t length, std::string extension) {
    return std::string(length - extension.size(), 'n') + extension;
  };
  const std::string too_long = name_of_length(room + 1, ".vld");
  const std::string typed = name_of_length(room + 1, ".txt");
  const std::string form = name_of_length(room + 1, ".vlm");
  const std::string full = folder_ / name_of_length(300, "");
  OpenWith(IMPORT_ACTION(too_long), EXPORT_ACTION(too_long), EXPORT_ACTION(full), EXPORT_ACTION(),
           OPENFORM_ACTION(form), EXPORT_ACTION(name_of_length(room, ".vld")));
  // Expectations are registered in the order of the actions: three refused names, then the dialog
  // of the nameless export with its own refusal, then the form.
  for (const std::string& name : {too_long, too_long, full}) {
    ExpectMessage(ResolveActionFilePath(name, false) + "\nThis path is not valid.");
  }
  ExpectDialog([&](HWND dialog) {
    SetDlgItemText(dialog, IDC_ACTION_FILE_NAME, typed.c_str());
    PushButton(dialog, IDOK);
  });
  ExpectMessage(folder_ / typed + "\nThis path is not valid.");
  ExpectMessage(folder_ / form + "\nThis path is not valid.");
  PressButton();
  for (const std::string& name : {too_long, typed}) EXPECT_FALSE(FileExists(folder_ / name));
  EXPECT_EQ(app_.GetFirstDocTemplate()->documents().size(), 1u);
  // The last action has a name of exactly the longest length, so it succeeds, and it runs despite
  // the five refusals before it.
  EXPECT_TRUE(FileExists(folder_ / name_of_length(room, ".vld")));
}

TEST_F(ActionRun, AnImportWithoutANameAsksAtEveryPress) {
  OpenWith(IMPORT_ACTION());
  Type("Ann\t4\t");
  ASSERT_TRUE(document_->ExportContents(folder_ / "saved.vld"));
  // Changes the entries after the export, so a Total of 4 * 2 = 8 can come back only from the
  // file.
  Type("\t9\t");

  ExpectDialog([](HWND dialog) {
    SetDlgItemText(dialog, IDC_ACTION_FILE_NAME, "saved.vld");
    PushButton(dialog, IDOK);
  });
  PressButton();
  EXPECT_EQ(TextOf("Total"), "8");

  // The name box is empty again, so the name given at the first press was not kept in the action.
  ExpectDialog([](HWND dialog) {
    EXPECT_EQ(GetWindowTextOf(GetDlgItem(dialog, IDC_ACTION_FILE_NAME)), "");
    PushButton(dialog, IDCANCEL);
  });
  PressButton();
}

// The flag matters for a .vlm name, which goes to the forms folder when it is true and to the data
// folder when false. A folder that already ends in a backslash gets no second one, and names with
// a drive or server stay as they are.
TEST_F(ActionRun, FileNamesAreCompletedByTheirExtension) {
  GetFormsFolder() = "C:\\Forms";
  GetDataFolder() = "D:\\";
  EXPECT_EQ(ResolveActionFilePath("a.VLD", false), "D:\\a.VLD");
  EXPECT_EQ(ResolveActionFilePath("a.vlm", false), "D:\\a.vlm");
  EXPECT_EQ(ResolveActionFilePath("a.vlm", true), "C:\\Forms\\a.vlm");
  EXPECT_EQ(ResolveActionFilePath("a.txt", false), "C:\\Forms\\a.txt");
  EXPECT_EQ(ResolveActionFilePath("E:a.vld", false), "E:a.vld");
  EXPECT_EQ(ResolveActionFilePath("\\\\server\\a.vld", false), "\\\\server\\a.vld");
}

}  // namespace
