/*
 * Pins the binary format of the contents file byte for byte and checks how a document reads and
 * writes it. The constants are the pieces of such a file, and the tests join them in different
 * orders or cut them short. Read() and Written() both go through the one file at path_, so each
 * overwrites what the other left there.
 */
#include "model/objects/field/field.h"
#include "support/filler_test.h"

namespace {

using namespace std::string_literals;
using testing::EndsWith;

const std::string kSignature = "FP\x17\x48\xDD\x09\x6C\xFA\x12\xC4\xE8\x15\x9A\xA8\x6C\x0F";
// The s suffix matters in these literals: a plain literal turned into a string would end at its
// first zero byte.
const std::string kByName = kSignature + "\1\0\0\0"s;
// An entry is a two-byte length and the name with a closing zero, then a two-byte kind, a
// four-byte length and the data. Here 9 counts "Form name" and 8 counts "C:\A.vlm"; the lengths
// are little-endian.
const std::string kFormName = "\x09\0Form name\0\3\0\x08\0\0\0C:\\A.vlm"s;
const std::string kName = "\4\0Name\0\2\0\3\0\0\0Ann"s;
const std::string kQuantity = "\3\0Qty\0\4\0\x08\0\0\0\0\0\0\0\0\0\x04\x40"s;
// The end mark is shaped like a name, with 0x18 = 24 characters, but has no kind or data after it.
const std::string kEnd = "\x18\0End of the contents file\0"s;
const std::string kTrailer = "A\x81\1\0\1\xFF"s;

class ValuesFile : public FillerTest {
 protected:
  ValuesFile() {
    form_.Text("Name");
    form_.Number("Qty");
  }

  bool Read(const std::string& content, ValueOrigin origin = ValueOrigin::Restored) {
    // Whatever is being typed is dropped first, so that an open field cannot mix with the values
    // read.
    document_->ConfirmLeaveField(LeaveMode::Abandon);
    WriteWholeFile(path_, content);
    return document_->ReadContentsFile(origin, path_);
  }

  std::string Written() {
    EXPECT_TRUE(document_->ExportContents(path_, "C:\\A.vlm"));
    return ReadWholeFile(path_);
  }

  const std::string path_ = folder_ / "values.vld";
};

TEST_F(ValuesFile, HasTheseBytesAndIsReadBack) {
  const std::string content = kByName + kFormName + kName + kQuantity + kEnd + kTrailer;
  OpenForm();
  Type("Ann\t2.5\t");
  EXPECT_EQ(Written(), content);
  EXPECT_FALSE(document_->IsModified());

  document_->ResetFieldsToDefaults(false);
  // Restored values leave the document unmodified, while the same bytes read as Entered mark it as
  // modified.
  EXPECT_TRUE(Read(content));
  EXPECT_EQ(TextOf("Name") + TextOf("Qty"), "Ann2.5");
  EXPECT_FALSE(document_->IsModified());
  EXPECT_TRUE(Read(content, ValueOrigin::Entered));
  EXPECT_TRUE(document_->IsModified());
}

TEST_F(ValuesFile, ValuesWithoutAFieldToTakeThemAreWrittenBack) {
  const std::string stranger = "\5\0Other\0\2\0\2\0\0\0Hi"s;
  OpenForm().FindFillOrderFieldByName("Name")->SetLocked(true);
  EXPECT_TRUE(Read(kByName + kFormName + stranger + kName + kQuantity + kEnd));
  EXPECT_EQ(TextOf("Name"), "");
  // Values that found no field follow those of the fields, in the order in which they were read.
  // The locked Name counts as such a value and keeps its "Ann" in the file although the field
  // stays empty.
  EXPECT_THAT(Written(), EndsWith(kQuantity + stranger + kName + kEnd + kTrailer));
}

TEST_F(ValuesFile, ANamelessFieldDoesNotHideTheValuesAfterIt) {
  OpenForm().FindFillOrderFieldByName("Name")->SetName("");
  Value("Qty").SetValueText("2.5");
  EXPECT_EQ(Written(), kByName + kFormName + kQuantity + kEnd + kTrailer);
}

TEST_F(ValuesFile, OlderFilesAreKeyedById) {
  OpenForm();
  // With a zero after the signature, an entry starts with a two-byte id in place of a name, and
  // 0xFFFF ends the list. Id 0x63 has no field here and is passed over; id 1 is Name.
  EXPECT_TRUE(Read(kSignature + "\0\0\0\0"s + "\x63\0\2\0\1\0\0\0X"s + "\1\0\2\0\3\0\0\0Bob"s + "\xFF\xFF" + kTrailer));
  EXPECT_EQ(TextOf("Name"), "Bob");
}

TEST_F(ValuesFile, AForeignFileChangesNothingAndACutOneKeepsWhatCameBeforeTheCut) {
  OpenForm();
  ExpectMessage("This is not a valid Form Contents file.");
  EXPECT_FALSE(Read("GP" + kByName.substr(2) + kName + kEnd));
  EXPECT_EQ(TextOf("Name"), "");

  const std::string start = kByName + kFormName + kName;
  const std::string rest = kQuantity + kEnd + kTrailer;
  for (size_t length = 0; length < rest.size(); ++length) {
    document_->ResetFieldsToDefaults(false);
    // The quantity takes 20 bytes and the end mark 27, so of the lengths 0 to 52 only 47 reads
    // successfully. A trailer that is begun but cut, as at 48, fails again.
    const bool lacks_only_the_trailer = length == rest.size() - kTrailer.size();
    EXPECT_EQ(Read(start + rest.substr(0, length)), lacks_only_the_trailer) << length;
    EXPECT_EQ(TextOf("Name"), "Ann");
    EXPECT_EQ(TextOf("Qty"), length < kQuantity.size() ? "" : "2.5");
  }
  // The entry claims 0xFFFFFFFF bytes of data, far more than follow, and must make the read fail.
  EXPECT_FALSE(Read(kByName + "\5\0Other\0\2\0\xFF\xFF\xFF\xFF"s + kEnd));
}

TEST_F(ValuesFile, EncryptedDataIsPointedOut) {
  OpenForm();
  ExpectMessage("contains encrypted data");
  // The suffix on the last literal applies to the whole joined string, so the zero inside it
  // survives. The message does not make the read fail.
  EXPECT_TRUE(Read(kByName + kName + kEnd +
                   "A"
                   "A\x81\1\0\1\xFF"
                   "\xFF"s));
}

TEST_F(ValuesFile, NamesItsForm) {
  const std::string banner = "Vellumcraft DataFile. Do not interfere\r\n";
  // The entry counts wherever it stands before the end mark, but not after it. Cut to 20 bytes, it
  // has only "C:" left of its path and gives an empty name.
  const std::pair<std::string, std::string> cases[] = {
      {kByName + kFormName + kEnd, "C:\\A.vlm"},  {kByName + kName + kFormName + kEnd, "C:\\A.vlm"},
      {kByName + kName + kEnd + kFormName, ""},   {kByName + kFormName.substr(0, 20), ""},
      {kSignature + "\0\0\0\0"s + kFormName, ""}, {banner + "Name,Ann\tForm name,C:\\F.vlm\tQty,1\r\n", "C:\\F.vlm"},
      {banner + "Form name,C:\\F.vlm\r\n", ""},   {"", ""},
  };
  for (const auto& [content, form_name] : cases) {
    WriteWholeFile(path_, content);
    EXPECT_EQ(FILLDOCUMENT::GetFormNameOfDataFile(path_), form_name) << testing::PrintToString(content);
  }
}

}  // namespace
