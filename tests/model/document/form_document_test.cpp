/*
 * Runs whole documents against real files in a temporary folder: opening, copying, saving under a
 * new name, saving in place and embedding. The fixture first saves a form with one text field and
 * one picture, and the tests then open that file, sometimes after changing its storages directly.
 * HasPicture serves as the probe for whether a document can still reach its backing storage after
 * each operation.
 */
#include "model/document/form_document.h"

#include <gmock/gmock.h>

#include "framework/io/compound_file.h"
#include "model/images/image_list.h"
#include "model/objects/core/object_list.h"
#include "model/pages/layout.h"
#include "model/system/file_name.h"
#include "sample/form_builder.h"
#include "support/dialogs.h"
#include "support/files.h"

namespace {

class FormDocument : public testing::Test {
 protected:
  FormDocument() {
    form_.Text("Name");
    form_.Picture(picture_);
    form_.summary().title = "Order";
    form_.Save(path_);
  }

  // Drops the image data held in memory before loading it, so success means that the bytes came
  // from the document's storage now and not from an earlier load. The picture is looked up as
  // image 1, the only one in the fixture's form.
  static bool HasPicture(FDOCUMENT& document, const Bytes& picture) {
    IMAGELIST& images = document.GetFormModel().GetImages();
    IMAGE* image = images.FindImage(1);
    if (image) image->SetDataHandle({});
    return image && images.LoadData(*image) &&
           Bytes(image->GetDataHandle().begin(), image->GetDataHandle().end()) == picture;
  }

  TemporaryFolder folder_;
  // The paths and the picture are initialised after `folder_` and before the constructor body uses
  // them, so their order here matters.
  const std::string path_ = folder_ / "form.vlm";
  const std::string other_path_ = folder_ / "other.vlm";
  const Bytes picture_ = MakeSolidDib({3, 2}, RGB(1, 2, 3));
  FormBuilder form_;
  FDOCUMENT document_;
};

TEST_F(FormDocument, OpeningLeavesTheFileAsItIs) {
  FormBuilder without_images;
  without_images.Save(other_path_);
  {
    const ComPtr<IStorage> file = OpenCompoundFile(other_path_);
    // Without this storage, a document that creates what it misses on opening would change the
    // file and fail the comparison below.
    file->DestroyElement(L"Images");
    file->Commit(STGC_DEFAULT);
  }
  const std::string before = ReadWholeFile(other_path_);
  {
    // The inner scope closes the document before the bytes are compared, so writes made on closing
    // count as well.
    FDOCUMENT document;
    ASSERT_TRUE(document.OnOpenDocument(other_path_));
  }
  EXPECT_EQ(ReadWholeFile(other_path_), before);

  SetFileAttributes(other_path_.c_str(), FILE_ATTRIBUTE_READONLY);
  EXPECT_TRUE(FDOCUMENT().OnOpenDocument(other_path_));
  // Windows does not delete read-only files, so the attribute has to go before the folder is
  // cleaned up.
  SetFileAttributes(other_path_.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(FormDocument, AFileThatIsOpenAlreadyOpensAgain) {
  FDOCUMENT second;
  ASSERT_TRUE(document_.OnOpenDocument(path_));
  // `document_` still holds the file open at this point, and the second document must be able to
  // load pictures from it, not just the form.
  ASSERT_TRUE(second.OnOpenDocument(path_));
  EXPECT_TRUE(HasPicture(second, picture_));

  ASSERT_TRUE(document_.OnOpenDocument(path_));
  // The form has a text field and a picture. A load that added to the old model would give 4
  // objects.
  EXPECT_EQ(document_.GetFormModel().GetObjects().GetCount(), 2) << "the second load replaces the first";
}

TEST_F(FormDocument, ACopyTakesEverythingAlongAndLeavesTheDocumentAlone) {
  {
    const ComPtr<IStorage> file = OpenCompoundFile(path_);
    // These elements are put in behind the form's back; a copy has to carry them over without the
    // model knowing their content.
    WriteWholeStream(CreateStorage(file, "Code Storage"), "Script", FromHex("01"));
    WriteWholeStream(CreateStorage(file, "Attachments"), "offer.doc", FromHex("02"));
    WriteWholeStream(file, "EmbeddedFontStream", FromHex("03"));
    file->Commit(STGC_DEFAULT);
  }
  ASSERT_TRUE(document_.OnOpenDocument(path_));
  document_.SetPathName(path_);
  // The modified mark makes the title "*form.vlm". Title and path must both be unchanged after the
  // copy, since a temporary copy does not become the document's own file.
  document_.SetModifiedAndUpdate(true);

  ASSERT_TRUE(document_.SaveTempCopy());
  EXPECT_THAT(document_.GetTempFilePath(), testing::EndsWith(".vlm"));
  EXPECT_EQ(document_.GetTitle(), "*form.vlm");
  EXPECT_EQ(document_.GetPathName(), path_);
  EXPECT_TRUE(HasPicture(document_, picture_));
  {
    // The copy is closed at the end of this block, before its file is removed below.
    FDOCUMENT copy;
    ASSERT_TRUE(copy.OnOpenDocument(document_.GetTempFilePath()));
    IStorage* root = copy.GetRootStorage();
    EXPECT_TRUE(HasPicture(copy, picture_));
    EXPECT_EQ(ReadWholeStream(OpenStorage(root, "Code Storage"), "Script"), FromHex("01"));
    EXPECT_EQ(ReadWholeStream(OpenStorage(root, "Attachments"), "offer.doc"), FromHex("02"));
    EXPECT_EQ(ReadWholeStream(root, "EmbeddedFontStream"), FromHex("03"));
    EXPECT_TRUE(FormsDocSummaryInfo().Read(root));
  }
  FILENAME(document_.GetTempFilePath()).Remove();
}

TEST_F(FormDocument, ADamagedAttachmentIsLeftOutOfEveryCopyAndTheRestGoAlong) {
  {
    const ComPtr<IStorage> file = OpenCompoundFile(path_);
    const ComPtr<IStorage> attachments = CreateStorage(file, "Attachments");
    WriteWholeStream(attachments, "a.txt", FromHex("0A"));
    // 5000 bytes exceed the 4096-byte limit under which compound files pack streams together, so
    // this stream has sectors of its own.
    WriteWholeStream(attachments, "damaged.bin", Bytes(5000, 'd'));
    WriteWholeStream(attachments, "c.txt", FromHex("0C"));
    file->Commit(STGC_DEFAULT);
  }
  // This works on the finished file, so the storages above must have been committed and released
  // first.
  ClaimLongerStream(path_, L"damaged.bin");
  ASSERT_TRUE(document_.OnOpenDocument(path_));
  document_.SetPathName(path_);

  const auto expect_copied = [&](const std::string& path) {
    const ComPtr<IStorage> file = OpenCompoundFile(path);
    const ComPtr<IStorage> attachments = OpenStorage(file, "Attachments");
    EXPECT_EQ(ReadWholeStream(attachments, "a.txt"), FromHex("0A")) << path;
    EXPECT_EQ(ReadWholeStream(attachments, "c.txt"), FromHex("0C")) << path;
    EXPECT_EQ(OpenStream(attachments, "damaged.bin"), nullptr) << path;
  };
  const std::string copy_path = folder_ / "copy.vlm";
  // Each kind of save meets the damaged stream anew and reports it once, so the message is
  // announced before every one of the three. The saves still succeed.
  ExpectMessage("Failed to copy stream");
  ASSERT_TRUE(document_.SaveCopyAs(copy_path));
  expect_copied(copy_path);
  ExpectMessage("Failed to copy stream");
  ASSERT_TRUE(document_.SaveTempCopy());
  expect_copied(document_.GetTempFilePath());
  FILENAME(document_.GetTempFilePath()).Remove();
  ExpectMessage("Failed to copy stream");
  ASSERT_TRUE(document_.DoSave(other_path_));
  expect_copied(other_path_);
  EXPECT_EQ(document_.GetPathName(), other_path_);
}

TEST_F(FormDocument, GoesOnWorkingInTheFileThatItIsSavedAs) {
  ASSERT_TRUE(document_.OnOpenDocument(path_));
  ASSERT_TRUE(document_.DoSave(other_path_));
  // With the first file gone, the picture can only come from the file that the document was saved
  // as.
  FILENAME(path_).Remove();
  EXPECT_TRUE(HasPicture(document_, picture_));

  document_.GetFormModel().SetTipText("Saved in place");
  ASSERT_TRUE(document_.DoFileSave());
  FDOCUMENT saved;
  // `document_` is still open on the same file, so this also shows that saving in place has
  // committed its changes.
  ASSERT_TRUE(saved.OnOpenDocument(other_path_));
  EXPECT_EQ(saved.GetFormModel().GetTipText(), "Saved in place");
  EXPECT_TRUE(HasPicture(saved, picture_));
}

TEST_F(FormDocument, AFailedSaveLeavesTheFileAndTheDocumentIntact) {
  ASSERT_TRUE(document_.OnOpenDocument(path_));
  WriteWholeFile(other_path_, "earlier");
  document_.SetModifiedFlag();
  // With this host name DoSave fails for the document's own path as well as for another one. The
  // later "excellent host" is accepted, so beginning with the same letters in another case is not
  // enough to be refused.
  document_.OnSetHostNames("Excel 97", "Sheet");
  for (const std::string& path : {path_, other_path_}) {
    ExpectMessage("Failed to save document.");
    EXPECT_FALSE(document_.DoSave(path));
  }
  EXPECT_TRUE(document_.IsModified());
  EXPECT_TRUE(HasPicture(document_, picture_));
  EXPECT_EQ(ReadWholeFile(other_path_), "earlier");

  // Anything that the failed saves had left pending in the root storage would reach the file with
  // this commit, and the opening that follows would then meet it.
  ASSERT_TRUE(FDOCUMENT::WriteCounter(5, *document_.GetRootStorage()));  // This commits.
  EXPECT_TRUE(FDOCUMENT().OnOpenDocument(path_));

  document_.OnSetHostNames("excellent host", "Sheet");
  EXPECT_TRUE(document_.DoSave(other_path_));
}

TEST_F(FormDocument, TheCounterStartsAtOneAndReachesTheFile) {
  {
    FDOCUMENT document;
    ASSERT_TRUE(document.OnOpenDocument(path_));
    // A missing counter reads as 1, not as an error.
    EXPECT_EQ(FDOCUMENT::ReadCounter(*document.GetRootStorage()), 1u);
    EXPECT_TRUE(FDOCUMENT::WriteCounter(42, *document.GetRootStorage()));
  }
  const ComPtr<IStorage> writer = OpenCompoundFile(path_);
  // Opened while `writer` holds the file, this second storage can read the counter but not write
  // it, so WriteCounter reports the failure and returns false.
  const ComPtr<IStorage> reader = OpenCompoundFile(path_);
  EXPECT_EQ(FDOCUMENT::ReadCounter(*reader), 42u);
  ExpectMessage("Failed to open counter stream.");
  EXPECT_FALSE(FDOCUMENT::WriteCounter(43, *reader));

  // One byte is too short for the counter. A damaged stream gives no value, unlike a missing one,
  // which gives 1.
  WriteWholeStream(writer, "CounterStream", FromHex("01"));
  EXPECT_EQ(FDOCUMENT::ReadCounter(*writer), std::nullopt);
}

TEST_F(FormDocument, TheTitleIsMarkedExactlyWhileItIsModified) {
  // The star belongs to the modified state and not to the text: it is stripped from an unmodified
  // document's title and put back once the model reports a change.
  document_.SetTitle("*Order");
  EXPECT_EQ(document_.GetTitle(), "Order");
  document_.GetFormModel().NotifyModified(true);
  document_.SetTitle(document_.GetTitle());
  EXPECT_EQ(document_.GetTitle(), "*Order");
}

TEST_F(FormDocument, AnEmbeddingStartsSmallAndTakesItsPicturesToAnotherStorage) {
  const MemoryCompoundFile container;
  document_.OnNewEmbedding(*container.storage());
  // 8640 by 2880 at 1440 to the inch is 6 by 2 inches, and the same size in hundredths of a
  // millimetre is 6 * 2540 = 15240 by 2 * 2540 = 5080.
  EXPECT_EQ(document_.GetFormModel().GetLayouts().GetHead().GetPrintableRect(), CRect(0, 0, 8640, 2880));
  EXPECT_EQ(document_.GetFormModel().GetPageSizeHimetric(), CSize(15240, 5080));

  const MemoryCompoundFile other_container;
  ASSERT_TRUE(document_.OnOpenDocument(path_));
  document_.OnSaveEmbedding(*other_container.storage());
  FDOCUMENT embedded;
  // The embedding is read from the other container alone, so its picture must have been copied
  // there from the form's file.
  embedded.OnOpenEmbedding(*other_container.storage());
  EXPECT_TRUE(HasPicture(embedded, picture_));
}

TEST_F(FormDocument, AFormulaThatChecksAnExclusiveBoxClearsTheOthers) {
  form_.BeginGroup();
  const uint16_t first = form_.Check("First").Exclusive().Checked().id();
  const uint16_t second = form_.Check("Second").Exclusive().id();
  form_.EndGroup();
  const auto is_checked = [&](uint16_t id) {
    return static_cast<CHECK_DATATYPE*>(form_.model().FindFieldById(id)->GetDataType())->IsChecked();
  };

  // Setting an exclusive box to 0 must leave the others alone; only checking it clears them. Both
  // boxes have to be in the same group for this.
  form_.model().SetFieldValue(second, FORMULA_VALUE::Number(0));
  EXPECT_TRUE(is_checked(first));
  form_.model().SetFieldValue(second, FORMULA_VALUE::Number(1));
  EXPECT_FALSE(is_checked(first));
}

}  // namespace
