/*
 * Fills in a form through keyboard and menu commands and checks what reaches the data file, the
 * form and the working copy. It follows entries through saving, reloading, clearing, exporting and
 * closing, and above all through cancelled or failed steps, which must not lose them. Expected
 * dialogs are registered before the command that opens them. Save Values writes to the working
 * copy, while saving data writes a separate file that refers to its form.
 */
#include "framework/base/text.h"
#include "model/objects/field/field.h"
#include "resources/command_ids.h"
#include "support/filler_test.h"
#include "support/import_patch.h"

namespace {

using testing::ElementsAre;

class FillDocument : public FillerTest {
 protected:
  FillDocument() {
    form_.Text("Name").Default("Nobody");
    form_.Number("Qty");
    form_.Number("Total").Formula("Qty*2");
  }

  // Selects from the end of the current field back to its start, so the first character typed
  // replaces the old entry. Tabs in the text move on, and later fields are simply typed into.
  void TypeOver(std::string_view text) {
    Press(VK_END);
    Press(VK_HOME, {VK_SHIFT});
    Type(text);
  }

  void SaveAs(const std::string& path) {
    // An empty path stands for a cancelled dialog, which the tests of failures use.
    ExpectFileDialog(path);
    SendCommand(ID_FILE_SAVE_AS);
  }

  const std::string data_path_ = folder_ / "mine.vld";
};

TEST_F(FillDocument, SaveDataMakesADataFileThatOpensWithItsForm) {
  OpenForm();
  TypeOver("Ann\t3");
  // The name passed in is not used while the entries have no data file. The star marks them as
  // unsaved.
  EXPECT_EQ(document_->GetFrameTitle("x"), "Untitled* - order.vlm");
  ExpectFileDialog(folder_ / "mine");
  SendCommand(ID_FILE_SAVE);
  EXPECT_EQ(document_->GetPathName(), data_path_);
  EXPECT_EQ(document_->GetFrameTitle("mine"), "mine - order.vlm");
  EXPECT_EQ(view().GetCurrentField()->GetName(), "Qty");

  Type("4");                  // After the 3, where the caret was.
  SendCommand(ID_FILE_SAVE);  // Asks nothing now, and keeps the name as the user wrote it.
  EXPECT_EQ(document_->GetPathName(), data_path_);
  EXPECT_EQ(document_->GetFrameTitle("mine"), "mine - order.vlm");
  EXPECT_THAT(FilesIn(folder_.path()), ElementsAre("mine.vld", "order.vlm"));
  SendCommand(ID_FILE_CLOSE);
  ASSERT_FALSE(document_);

  ASSERT_TRUE(Open(data_path_));
  // Qty is 34 after the added digit and Total is 68, which joins to Ann3468.
  EXPECT_EQ(TextOf("Name") + TextOf("Qty") + TextOf("Total"), "Ann3468");
  EXPECT_FALSE(document_->IsModified());

  // A data file that cannot be written makes Save ask for another name instead of failing.
  SetFileAttributes(data_path_.c_str(), FILE_ATTRIBUTE_READONLY);
  ExpectFileDialog(folder_ / "second.vld");
  SendCommand(ID_FILE_SAVE);
  SetFileAttributes(data_path_.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(FILLDOCUMENT::GetFormNameOfDataFile(folder_ / "second.vld"), form_path_);

  // Clearing also lets go of the data file, so the path is that of the form again and Name has its
  // default. Nothing is asked, because everything was saved.
  SendCommand(ID_CLEAR_VALUES);
  EXPECT_EQ(document_->GetPathName(), form_path_);
  EXPECT_EQ(TextOf("Name"), "Nobody");
}

TEST_F(FillDocument, NothingThatIsCancelledOrFailsLosesEntries) {
  OpenForm();
  SaveAs(data_path_);
  // Kept to show at the end that no failed attempt touched the file.
  const std::string saved = ReadWholeFile(data_path_);
  const std::string csv_path = folder_ / "mine.csv";
  WriteWholeFile(csv_path, "earlier");
  TypeOver("Ann");

  const auto in_use = [](const std::string& path, const std::function<void()>& act) {
    // Holds the file open against others for as long as the action runs.
    const auto lock = KeepFromOthers(path);
    act();
  };
  // Each entry is a way for a save, export or clear to be cancelled or to fail. They run one after
  // another on the same unsaved document, so each must leave it fit for the next.
  const std::function<void()> mishaps[] = {
      [&] { SaveAs(""); },
      [&] { ExpectMessage("mine.vld"), in_use(data_path_, [&] { SendCommand(ID_FILE_SAVE); }); },
      [&] { ExpectMessage("missing"), document_->ExportContents(folder_ / "missing\\a.vld"); },
      [&] { ExpectFileDialog(""), SendCommand(ID_FILE_EXPORT); },
      [&] {
        ExpectFileDialog(csv_path);
        // The user agrees to replace the file, but it is locked, so its earlier content has to
        // survive.
        ExpectMessage("", IDYES);  // Replace it?
        ExpectMessage("Error Creating Specified File.");
        in_use(csv_path, [&] { SendCommand(ID_FILE_EXPORT); });
      },
      [&] { ExpectMessage("Save changes to mine.vld?", IDCANCEL), SendCommand(ID_CLEAR_VALUES); },
      [&] {
        // The user wants to save before clearing. Since the save fails, the clearing must not go
        // ahead.
        ExpectMessage("Save changes to mine.vld?", IDYES);
        ExpectMessage("mine.vld");
        in_use(data_path_, [&] { SendCommand(ID_CLEAR_VALUES); });
      },
  };
  for (const auto& mishap : mishaps) {
    // Shows the index of the mishap when a check fails.
    SCOPED_TRACE(&mishap - mishaps);
    mishap();
    // Being asked again on closing proves that the document still counts as unsaved, and Cancel
    // keeps it open for the next round.
    ExpectMessage("Save changes to mine.vld?", IDCANCEL);
    SendCommand(ID_FILE_CLOSE);
    ASSERT_TRUE(document_);
    EXPECT_EQ(TextOf("Name"), "Ann");
    EXPECT_TRUE(view().GetCurrentField());
  }
  EXPECT_EQ(ReadWholeFile(data_path_), saved);
  EXPECT_EQ(ReadWholeFile(csv_path), "earlier");
  // No partly written or temporary file may stay behind either.
  EXPECT_THAT(FilesIn(folder_.path()), ElementsAre("mine.csv", "mine.vld", "order.vlm"));
}

BOOL WINAPI WriteToFullDisk(HANDLE, const void*, DWORD, DWORD* written, OVERLAPPED*) {
  *written = 0;
  // The caller learns the reason through the last error, so it is set along with the failure
  // result.
  SetLastError(ERROR_DISK_FULL);
  return FALSE;
}

TEST_F(FillDocument, AFailedSaveValuesKeepsTheEntriesUnsaved) {
  OpenForm();
  TypeOver("Ann");
  {
    // Replaces the function that ole32.dll imports, so writes made by structured storage fail as
    // on a full disk. The block ends the patch before the document is closed.
    const ImportPatch full_disk(GetModuleHandle("ole32.dll"), "WriteFile", WriteToFullDisk);
    ExpectMessage("Failed to open data stream");
    SendCommand(ID_SAVE_VALUES);
  }
  ExpectMessage("Save current contents ?", IDCANCEL);
  SendCommand(ID_FILE_CLOSE);
  ASSERT_TRUE(document_);
  EXPECT_EQ(TextOf("Name"), "Ann");
  EXPECT_TRUE(view().GetCurrentField());
}

TEST_F(FillDocument, ValuesKeptOnlyWithTheCopyStillCountAsUnsaved) {
  OpenForm();
  TypeOver("Ann\t3\t");
  // With no saved values to return to, reloading must leave the entries as they are.
  SendCommand(ID_RELOAD_VALUES);  // Nothing has been saved yet.
  EXPECT_EQ(TextOf("Name") + TextOf("Total"), "Ann6");
  EXPECT_TRUE(document_->IsModified());

  // The values are now in the working copy, which goes away with the document, so the document
  // must still count as modified.
  SendCommand(ID_SAVE_VALUES);
  EXPECT_TRUE(document_->IsModified());
  // Total would be 10 now. Reloading brings back the saved 3 and with it 6.
  TypeOver("Bob\t5\t");
  SendCommand(ID_RELOAD_VALUES);
  EXPECT_EQ(TextOf("Name") + TextOf("Total"), "Ann6");
  EXPECT_TRUE(document_->IsModified());
  ExpectMessage("Save current contents ?", IDCANCEL);
  SendCommand(ID_FILE_CLOSE);
  ASSERT_TRUE(document_);
  EXPECT_EQ(TextOf("Name"), "Ann");
}

TEST_F(FillDocument, ADataFileWhoseFormHasMovedAsksForIt) {
  OpenForm();
  TypeOver("Ann");
  SaveAs(data_path_);
  SendCommand(ID_FILE_CLOSE);
  const std::string moved = folder_ / "moved.vlm";
  ASSERT_TRUE(MoveFile(form_path_.c_str(), moved.c_str()));

  // The data file remembers the old path of its form, and the message names it. Answering No makes
  // opening fail.
  ExpectMessage("Do you want to open a different form file now?\n" + form_path_, IDNO);
  EXPECT_FALSE(Open(data_path_));

  ExpectMessage("Do you want to open a different form file now?", IDYES);
  ExpectFileDialog(moved);
  ASSERT_TRUE(Open(data_path_));
  EXPECT_EQ(document_->GetFormName(), moved);
  EXPECT_EQ(TextOf("Name"), "Ann");
}

TEST_F(FillDocument, WorksOnACopyThatIsGoneAfterwards) {
  form_.Save(form_path_);
  const std::string form = ReadWholeFile(form_path_);
  // Read-only, so that an attempt to write to the form itself would fail. Its bytes are compared
  // after closing as well.
  SetFileAttributes(form_path_.c_str(), FILE_ATTRIBUTE_READONLY);
  WriteWholeFile(folder_ / "damaged.vlm", "Not a form");
  // Taken before the form is opened, to be compared once it is closed and two other files have
  // failed to open.
  const std::set<std::string> temporary_files = SystemTemporaryFiles();

  ASSERT_TRUE(Open(form_path_));
  TypeOver("Ann\t3");
  SendCommand(ID_SAVE_VALUES);
  TypeOver("Bob\t5\t");
  SendCommand(ID_RELOAD_VALUES);
  EXPECT_EQ(TextOf("Name") + TextOf("Total"), "Ann6");
  ExpectMessage("Save current contents ?", IDNO);
  SendCommand(ID_FILE_CLOSE);
  SetFileAttributes(form_path_.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(ReadWholeFile(form_path_), form);

  AllowMessages();
  EXPECT_FALSE(Open(folder_ / "damaged.vlm"));
  EXPECT_FALSE(Open(folder_ / "missing.vlm"));
  EXPECT_THAT(TakeMessages().back(), testing::HasSubstr("missing.vlm\nCannot find this file."));
  EXPECT_EQ(SystemTemporaryFiles(), temporary_files);
}

TEST_F(FillDocument, AFormThatIsFaxedByMailCarriesTheValuesAndLeavesThemUnsaved) {
  OpenForm();
  TypeOver("Ann");
  ASSERT_TRUE(document_->AttachToMailMessage(/*fax=*/true));
  EXPECT_TRUE(document_->IsModified());

  // The path is taken from the document before the copy is opened as a form of its own.
  const std::string copy = document_->GetTempFilePath();
  ASSERT_TRUE(Open(copy));
  // Fetches the values stored inside the copy, which shows that they travelled with it.
  SendCommand(ID_RELOAD_VALUES);
  EXPECT_EQ(TextOf("Name"), "Ann");
  DeleteFile(copy.c_str());
}

// Opening counts from 100 to 101. Clearing without saving returns 101 and draws it again, while
// after a save it is used up and 102 follows.
TEST_F(FillDocument, ANumberIsGivenBackOnlyWhileItIsUnusedAndTheLatest) {
  form_.Number("Serial").Default("100").AutoIncrement();
  OpenForm();
  EXPECT_EQ(TextOf("Serial"), "101");
  SendCommand(ID_CLEAR_VALUES);
  EXPECT_EQ(TextOf("Serial"), "101");

  SaveAs(data_path_);
  SendCommand(ID_CLEAR_VALUES);
  EXPECT_EQ(TextOf("Serial"), "102");

  ComPtr<IStorage> colleague;
  ASSERT_EQ(StgOpenStorage(ToWide(form_path_).c_str(), nullptr, kStorageReadWrite, nullptr, 0, colleague.put()), S_OK);
  // The other user's step takes the counter from 102 to 103. Our 102 is then no longer the latest
  // and is not given back, so the next number is 104.
  FDOCUMENT::WriteCounter(*FDOCUMENT::ReadCounter(*colleague) + 1, *colleague);
  // The storage is released while the command is already waiting for the file. Released after the
  // command, it would block it throughout.
  Later([&] { colleague.reset(); });  // We wait for the file meanwhile.
  SendCommand(ID_CLEAR_VALUES);
  EXPECT_EQ(TextOf("Serial"), "104");
}

TEST_F(FillDocument, ExportsCommaSeparatedValues) {
  form_.Memo("Say \"x\"");
  form_.Check("Paid");
  form_.Date("Due").Mask("d/m/yyyy").Default("14/3/1997");
  form_.Date("Sent");
  form_.Number("Rest");
  OpenForm();
  // Covers the characters that need care: a backslash is doubled, a quote gets a backslash, and
  // the line feed becomes \n while the carriage return stays as it is.
  Value("Say \"x\"").SetValueText("a\\b\r\n\"c\"");
  TypeOver("Ann\t12.5");
  ExpectFileDialog(folder_ / "out");
  SendCommand(ID_FILE_EXPORT);
  // Numbers are written without quotes, and an empty one as 0. A date ignores its mask, so
  // 14/3/1997 becomes Mar 14 1997, and an empty date is an empty string. Total is 12.5 * 2 = 25.
  EXPECT_EQ(ReadWholeFile(folder_ / "out.csv"), R"("Name","Qty","Total","Say \"x\"","Paid","Due","Sent","Rest")"
                                                "\r\n"
                                                R"("Ann",12.5,25,"a\\b)"
                                                "\r"
                                                R"(\n\"c\"","FALSE","Mar 14 1997","",0)"
                                                "\r\n");
  EXPECT_EQ(view().GetCurrentField()->GetName(), "Qty");
}

}  // namespace
