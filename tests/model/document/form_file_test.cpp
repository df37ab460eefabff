/*
 * Tests the form's "Contents" stream byte by byte: which bytes a built form gives, which
 * hand-written or patched bytes load, and what is written after that. Most tests save a form,
 * change its bytes with Patch, open the result in a fresh document and compare the model or a
 * second save. Others build a body from hex between kHeader and kTrailer. Numbers in the stream
 * are little-endian, and FF closes a section.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <random>

#include "framework/base/exception.h"
#include "framework/io/compound_file.h"
#include "model/document/file/blob_set.h"
#include "model/document/file/encrypt_list.h"
#include "model/document/file/link_list.h"
#include "model/document/filling_order.h"
#include "model/document/formula_bridge.h"
#include "model/images/image_list.h"
#include "model/objects/buttons/encrypt_button.h"
#include "model/objects/core/object_list.h"
#include "model/objects/ole_object.h"
#include "model/objects/picture.h"
#include "model/objects/text_object.h"
#include "model/system/file_name.h"
#include "sample/form_builder.h"
#include "sample/purchase_order.h"
#include "support/dialogs.h"
#include "support/files.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::StartsWith;

constexpr char kFailedToOpen[] = "Failed to open document.";
constexpr char kNotAForm[] = "This document is not a Forms document";

// The least that a form needs around its body's sections.
const std::string kHeader = "8A 0A00 5A5153484545542D3031  8B 0200 0000  7A ";
// The first FF closes the body, the four zero bytes are the count of OLE items, and 2A FF is an
// image section without images.
const std::string kTrailer = " FF  00000000  2A FF";

Bytes ContentsOf(const std::string& path) { return ReadWholeStream(OpenCompoundFile(path), "Contents"); }

// Where the bytes are; the end when they are not there.
Bytes::iterator Find(Bytes& bytes, std::string_view hex) {
  const Bytes wanted = FromHex(hex);
  return std::search(bytes.begin(), bytes.end(), wanted.begin(), wanted.end());
}

// Replaces the first occurrence only, and the new bytes may have another length. Counts and record
// lengths around them are not adjusted, so callers have to include those in the patch.
void Patch(Bytes& bytes, std::string_view old_hex, std::string_view new_hex) {
  const auto place = Find(bytes, old_hex);
  ASSERT_NE(place, bytes.end()) << old_hex;
  const Bytes replacement = FromHex(new_hex);
  // Erasing returns the position behind the removed bytes, which is where the replacement goes;
  // `place` itself is invalid after that.
  bytes.insert(bytes.erase(place, place + FromHex(old_hex).size()), replacement.begin(), replacement.end());
}

void BuildEveryKindOfObject(FormBuilder& form) {
  BuildPurchaseOrder(form);
  form.NewPage({15840, 12240});
  form.BeginGroup();
  form.Ellipse().Fill(RGB(1, 2, 3)).Shadow(RGB(9, 9, 9), 60);
  // An empty group inside another one covers the case of a group section without members.
  form.BeginGroup();
  form.EndGroup();
  form.Object(ObjectType::FreeLine);
  form.EndGroup();
  form.Box().Rounded();
  form.Label("Turned").Font("Courier New", 14).Italic().object().SetAngle(900);
  const uint16_t secret = form.Text("Secret").Help(std::string(2000, 'h')).id();
  static_cast<FEncryptButton&>(form.Object(ObjectType::EncryptButton).object()).SetRecordId(77);
  // The entry names both an existing field and the button's record id 77. Saving would drop it if
  // either were missing.
  form.model().GetEncryptList().Add({secret, 77});
  form.model().GetBlobs().parts[1] = {.kind = 5, .block_a = Bytes(3000, 'a'), .block_b = {1, 2}};

  const MemoryCompoundFile foreign;
  WriteWholeStream(foreign.storage(), "Native", FromHex("010203"));
  auto& item = static_cast<FCONTAINER&>(form.document().AddItem(std::make_unique<FCONTAINER>(form.document())));
  item.CreateFromStorage(*foreign.storage());
  // The number is the only link between the item and the object on the page, so the item has to
  // get it before SetItemType passes it on below.
  item.SetNumber(form.model().TakeOleObjectNumber());
  static_cast<FORMOLE&>(form.Object(ObjectType::Ole).Name("Chart").object()).SetItemType(item.GetNumber());
}

class FormFile : public testing::Test {
 protected:
  // Also leaves the file at `path_`, from which Open later takes the other elements, such as the
  // images.
  Bytes SavedContents() {
    form_.Save(path_);
    return ContentsOf(path_);
  }

  // Opens a file that has that stream, and the saved form's other elements if it was saved.
  bool Open(const Bytes& contents) {
    // The former document is destroyed here, which releases changed.vlm before that file is
    // replaced below.
    document_ = std::make_unique<FDOCUMENT>();
    const MemoryCompoundFile file;
    if (!ReadWholeFile(path_).empty()) OpenCompoundFile(path_)->CopyTo(0, nullptr, nullptr, file.storage());
    // Must follow the copying, because the saved form brings a "Contents" stream of its own that
    // this one has to replace.
    WriteWholeStream(file.storage(), "Contents", contents);
    ReplaceFileWith(folder_ / "changed.vlm", file.GetBytes());
    return document_->OnOpenDocument(folder_ / "changed.vlm");
  }
  bool OpenBody(const std::string& sections) { return Open(FromHex(kHeader + sections + kTrailer)); }

  Bytes SaveAgain() {
    document_->WriteCopy(folder_ / "again.vlm");
    return ContentsOf(folder_ / "again.vlm");
  }
  FORMMODEL& model() { return document_->GetFormModel(); }

  TemporaryFolder folder_;
  const std::string path_ = folder_ / "form.vlm";
  FormBuilder form_;
  std::unique_ptr<FDOCUMENT> document_;
};

TEST_F(FormFile, EveryKindOfObjectGivesTheSameBytesAtEveryFurtherSave) {
  BuildEveryKindOfObject(form_);
  const Bytes built = SavedContents();
  ASSERT_TRUE(Open(built));
  const Bytes first = SaveAgain();
  // The first save after loading only has to match the built form in size. From then on, loading
  // and saving must reproduce the bytes exactly.
  EXPECT_EQ(first.size(), built.size());
  ASSERT_TRUE(Open(first));
  EXPECT_EQ(SaveAgain(), first);

  EXPECT_EQ(document_->GetPageCount(), 2);
  EXPECT_EQ(document_->GetFillOrderCount(), form_.document().GetFillOrderCount());
  EXPECT_EQ(model().GetFormulas().GetFormulaString(*model().FindFieldIdByName("Total")), "Subtotal+Tax+Delivery");
  EXPECT_EQ(model().GetEncryptList().entries().size(), 1u);
  EXPECT_EQ(model().GetBlobs().parts, form_.model().GetBlobs().parts);
  const auto* chart = static_cast<FORMOLE*>(model().GetObjects().FindObject(ObjectType::Ole, "Chart"));
  ASSERT_NE(chart->GetItem(), nullptr);
  // The object finds its item by number on loading, and the item must point back to that same
  // object.
  EXPECT_EQ(chart->GetItem()->GetOwner(), chart);
}

TEST_F(FormFile, TheCompactFormGivesTheSameModel) {
  const std::string place = " 01 81 1200 0100 D0020000 D0020000 A0050000 A0050000 FF ";
  const std::string frame = " 03 81 0900 02 2800 0200 10203000 FF ";
  const std::string fill = " 02 82 0C00 01020300 04050600 0500 0000 FF ";
  const std::string shadow = " 05 81 0800 07080900 3C00 1E00 FF ";
  const std::string format = " 04 81 0C00 01 00 00 04 0A0B0C00 0000 1801 FF ";
  // A style, a box in a group, a field and a special field, all with the same attributes.
  const auto objects = [&](const std::string& attributes) {
    const std::string box = "13" + place + attributes + "FF ";
    const std::string field = "14" + place + attributes + "FF ";
    return "4A" + box + "FF  29 21" + place + "29" + box + "FF FF" + field + "FF  48" + field + "FF ";
  };

  ASSERT_TRUE(OpenBody(objects(frame + fill + shadow + format)));
  Bytes full = SaveAgain();
  // If both forms lost their attributes, the saves would still be equal, so one attribute is
  // looked up in the output first.
  EXPECT_NE(Find(full, shadow), full.end());
  ASSERT_TRUE(OpenBody(objects(" 08 81 0800 0000 0100 0000 0000 FF ") + "2E  61" + shadow + "FF  62 02 FF" + fill +
                       "FF  63" + format + "FF  64" + frame + "FF  FF"));
  EXPECT_EQ(SaveAgain(), full);
}

TEST_F(FormFile, HasTheseBytes) {
  form_.Text("First");
  form_.Text("Second");
  form_.Tip("Hi");
  Bytes contents = SavedContents();

  // Skips the tag 8A and the 16-bit length, which is 4D 00 = 77 for this text.
  EXPECT_THAT(std::string(contents.begin() + 3, contents.end()),
              StartsWith("ZQSHEET-01\r\n\r\nThis is a Quenlark Forms Form file.\r\nDo not interfere with it!\x1A"));
  for (const char* records : {
           "8A 4D00 5A",
           "1A  8B 0200 0000  7A 28",
           "42 0F 81 0400 0100 0100 FF FF  43 41 41",
           "42 96 0E00 0100 4800 4800 00000000 00000000 FF  81 1000 00 00 E03D D02F D002 D002 002D 103B 0100  82 0100 "
           "00",
           "44 31 FE 0200 0200 0100 0200 FF FF  47",
           "9B 0200 0000  9D 0800 D02F0000 E03D0000  9A 0400 0100 0100  9C 0400 0100 0100  A0 0400 0200 4869"
           "9E 0100 01  4B 81 5800",
           "2F 81 0400 00000000 FF  30 FF  FF  00000000  2A FF",
       }) {
    // Each piece is searched from the start, so this checks that the pieces exist but not their
    // order. In them, E0 3D is the page height 15840, D0 2F the width 12240, and A0 0400 0200 4869
    // the tip: a length of 4, a count of 2 and "Hi".
    EXPECT_NE(Find(contents, records), contents.end()) << records;
  }
}

Bytes Joined(std::initializer_list<ByteSpan> parts) {
  Bytes joined;
  for (const ByteSpan part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

// Keeps the low 16 bits, low byte first: 33004 = 0x80EC gives EC 80. The largest value used here,
// 65000 + 4, still fits.
Bytes Uint16(size_t value) { return {uint8_t(value), uint8_t(value >> 8)}; }

// The `count` bytes in front of `wanted`; none when it is not there.
Bytes BytesBefore(const Bytes& bytes, const Bytes& wanted, size_t count) {
  // Searching for what follows and returning what precedes lets a test check a record's head
  // without knowing its position.
  const auto place = std::search(bytes.begin(), bytes.end(), wanted.begin(), wanted.end());
  if (place == bytes.end() || place - bytes.begin() < std::ptrdiff_t(count)) return {};
  return Bytes(place - count, place);
}

// A record too long for a reader that skips it is still written whole, after a 16-bit length that the readers of its
// tag do not use.
TEST_F(FormFile, LongTextsAreSavedWholeByEveryKindOfSave) {
  // 33000 is above 32767, where a signed 16-bit length would turn negative; 65000 comes close to
  // the unsigned limit of 65535.
  for (const size_t length : {33000, 65000}) {
    SCOPED_TRACE(length);
    const Bytes text(length, 't');
    const std::string text_string(text.begin(), text.end());
    FormBuilder form;
    form.Label(text_string);
    form.Tip(text_string);
    form.model().GetBlobs().parts[0] = {.kind = 1, .block_a = text, .block_b = {}};
    form.Save(path_);
    ASSERT_TRUE(Open(ContentsOf(path_)));

    const auto expect_whole = [&](const std::string& path) {
      const Bytes contents = ContentsOf(path);
      // The text is stored with a closing zero, hence the count of length + 1. The record adds the
      // alignment byte and the two bytes of the count, so its length is 1 + 2 + length + 1 =
      // length + 4. The 00 82 at the end is that zero and the tag of the next record.
      Bytes text_record = BytesBefore(contents, Joined({Uint16(length + 1), text, FromHex("00 82")}), 4);
      text_record.resize(3);  // Without the alignment.
      EXPECT_EQ(text_record, Joined({FromHex("81"), Uint16(length + 4)})) << path;
      // The tip has no closing zero: two bytes of count plus the text give length + 2, and 9E is
      // the tag of the next record.
      EXPECT_EQ(BytesBefore(contents, Joined({Uint16(length), text, FromHex("9E")}), 3),
                Joined({FromHex("A0"), Uint16(length + 2)}))
          << path;
      // The nine bytes are a record with the kind, 1, followed by the tags and the length of the
      // record for the first block.
      EXPECT_EQ(BytesBefore(contents, Joined({Uint16(length), text, FromHex("FF")}), 9),
                Joined({FromHex("41 81 0100 01  41 81"), Uint16(length + 2)}))
          << path;

      FDOCUMENT saved;
      ASSERT_TRUE(saved.OnOpenDocument(path)) << path;
      const FORMMODEL& model = saved.GetFormModel();
      const auto* label = dynamic_cast<const FTEXTOBJ*>(model.GetObjects().FindObject(ObjectType::Text, ""));
      EXPECT_EQ(label ? label->GetText() : "", text_string) << path;
      EXPECT_EQ(model.GetTipText(), text_string) << path;
      EXPECT_EQ(model.GetBlobs().parts[0]->block_a, text) << path;
    };
    ASSERT_TRUE(document_->SaveCopyAs(folder_ / "copy.vlm"));
    expect_whole(folder_ / "copy.vlm");
    ASSERT_TRUE(document_->SaveTempCopy());
    expect_whole(document_->GetTempFilePath());
    FILENAME(document_->GetTempFilePath()).Remove();
    ASSERT_TRUE(document_->DoSave(folder_ / "saved.vlm"));
    // Marks the document as changed before it is saved in place over the file that DoSave has just
    // written.
    document_->SetModifiedFlag();
    ASSERT_TRUE(document_->DoFileSave());
    // The document has saved.vlm as its own file, so it is closed before that file is read.
    document_.reset();
    expect_whole(folder_ / "saved.vlm");
  }
}

TEST_F(FormFile, SkipsWhatItDoesNotKnowAndDropsDatabaseLinks) {
  ASSERT_TRUE(
      OpenBody("60 61 81 0100 FF FF FF  B0 0200 FFFF"
               "2B 05 81 0000 0200 5400 0100 00 01 00 00 0000 0000 0000 0000 FF FF"
               "49 81 1000 00000000 0000 0000 0000000000000000 FF  9F 0100 71  A0 0400 0200 4869"));
  EXPECT_EQ(model().GetTipText(), "Hi");
  EXPECT_EQ(model().GetLinks().FindStartLink()->title, "No database access");
  EXPECT_EQ(document_->GetPageCount(), 1);
}

TEST_F(FormFile, APrintJobComesBackWithAHarmlessDeviceMode) {
  PrintJob& job = form_.model().GetPrintJob();
  // This assigns the whole job, device mode included, so the two fields below have to be set after
  // it.
  job = {.first_page = 2, .last_page = 3, .title = "Order", .driver = "d", .device = "Laser", .port = "LPT1:"};
  job.device_mode.dmFields = 0xFFFFFFFF;
  job.device_mode.dmDriverExtra = 900;
  ASSERT_TRUE(Open(SavedContents()));

  const PrintJob& read = model().GetPrintJob();
  EXPECT_TRUE(read.present);
  EXPECT_EQ(std::tie(read.last_page, read.title, read.port), std::tie(job.last_page, job.title, job.port));
  // Of the flags only those in 0x7F1F survive. The extra size falls to 0, as it would announce 900
  // bytes of driver data behind the structure.
  EXPECT_EQ(read.device_mode.dmFields, 0x7F1Fu);
  EXPECT_EQ(read.device_mode.dmDriverExtra, 0);
}

TEST_F(FormFile, IsRefusedWithItsOwnMessageFirst) {
  // The signature must be exactly "ZQSHEET-01": the second case is one character short and the
  // third ends in 02. The fourth has the right signature but a version number above 0. The later
  // ones pass the header and fail in the body, for example on a tip that claims 0xFFFF characters
  // and has one, so they give only the general message.
  const struct {
    std::string contents;
    std::vector<testing::Matcher<std::string>> messages;
  } kCases[] = {
      {"8B 0200 0000", {kNotAForm, kFailedToOpen}},
      {"8A 0900 5A5153484545542D30", {kNotAForm, kFailedToOpen}},
      {"8A 0A00 5A5153484545542D3032", {kNotAForm, kFailedToOpen}},
      {"8A 0A00 5A5153484545542D3031  8B 0200 0100",
       {StartsWith("This form is designed to work with a newer Orvindel Viewer"), kFailedToOpen}},
      {"8A 0A00 5A5153484545542D3031  8B 0200 0000  79 FF", {kFailedToOpen}},
      {"", {kFailedToOpen}},
      {kHeader + "A0 0400 FFFF 41", {kFailedToOpen}},
      {kHeader + "9E 0100 00" + kTrailer, {kFailedToOpen}},
      {kHeader + "44 31 FE 0100 0100 07 FF FF" + kTrailer, {kFailedToOpen}},
      {kHeader + "FF  01000000 FFFF 0000 0900 46444F43554D454E54", {kFailedToOpen}},  // Not a class of items.
  };
  AllowMessages();
  for (const auto& [contents, messages] : kCases) {
    EXPECT_FALSE(Open(FromHex(contents))) << contents;
    EXPECT_THAT(TakeMessages(), ElementsAreArray(messages)) << contents;
  }

  // Not a compound file at all, so there is no stream whose header could be judged and only the
  // general message appears.
  WriteWholeFile(path_, std::string(2000, 'x'));
  EXPECT_FALSE(document_->OnOpenDocument(path_));
  EXPECT_THAT(TakeMessages(), ElementsAre(kFailedToOpen));
}

TEST_F(FormFile, TheFillingOrderFollowsReplacedSpecialFieldsAndDropsIdsOfNoField) {
  form_.Text("Name");
  Bytes contents = SavedContents();
  // FE is followed by the count of entries and the bytes for each entry. The patch makes 3 entries
  // of 4 bytes, whose upper halves AAAA are ignored: FEFF = -2 is a special field, 6300 = 99
  // belongs to no field, and 1 is "Name". Saving writes the remaining two with 2 bytes each again.
  Patch(contents, "FE 0100 0200 0100", "FE 0300 0400 FEFF AAAA 6300 AAAA 0100 AAAA");
  ASSERT_TRUE(Open(contents));

  const FILLORDER& order = model().GetFillOrder();
  EXPECT_EQ(model().GetSpecialFields().GetCount(), 4);
  ASSERT_EQ(order.GetCount(), 2);
  EXPECT_EQ(order.GetAt(0), model().GetSpecialFields().FindObject(ObjectType::Field, "Fax: Recipient Name"));
  EXPECT_EQ(document_->FindFieldById(1), order.GetAt(1));
  EXPECT_TRUE(document_->ValidateFields(false, false));
  document_->ResetFieldsToDefaults(false);
  Bytes saved = SaveAgain();
  EXPECT_NE(Find(saved, "FE 0200 0200 FEFF 0100"), saved.end());
}

TEST_F(FormFile, ATableWithoutColumnsIsLeftOutAndTheRestOpens) {
  form_.Table("T", {{"N", FieldType::Number}}, 2);
  form_.Text("Name");
  Bytes contents = SavedContents();
  // Changes the column count from 1 to 0 and keeps the record's length of 10, so the reader can
  // still find what follows the table.
  Patch(contents, "81 0A00 0100 0200 0100 0000 0000", "81 0A00 0000 0200 0100 0000 0000");
  ASSERT_TRUE(Open(contents));

  EXPECT_EQ(model().GetObjects().FindObject(ObjectType::Table, "T"), nullptr);
  EXPECT_NE(model().FindFieldIdByName("Name"), std::nullopt);
  // The left-out table must not leave traces in the next save that keep the form from opening.
  ASSERT_TRUE(Open(SaveAgain()));
  EXPECT_NE(model().FindFieldIdByName("Name"), std::nullopt);
}

TEST_F(FormFile, AFieldListedTooOftenInTheFillingOrderKeepsSixteenPlaces) {
  form_.Text("Name");
  form_.Text("Other");
  Bytes contents = SavedContents();
  std::string places;
  for (int place = 0; place < 20; ++place) places += " 0100";
  // The count 1600 is 22: field 2, twenty times field 1, and field 2 again. Of the twenty, 16
  // stay, which gives 18 entries, or 1200 in the saved bytes. The last entry shows that reading
  // goes on behind the dropped ones.
  Patch(contents, "FE 0200 0200 0100 0200", "FE 1600 0200 0200" + places + " 0200");
  ASSERT_TRUE(Open(contents));

  const FILLORDER& order = model().GetFillOrder();
  ASSERT_EQ(order.GetCount(), 18);
  EXPECT_EQ(std::count(order.begin(), order.end(), document_->FindFieldById(1)), 16);
  EXPECT_EQ(order.GetAt(0), document_->FindFieldById(2));
  EXPECT_EQ(order.GetAt(17), document_->FindFieldById(2));
  Bytes saved = SaveAgain();
  EXPECT_NE(Find(saved, "FE 1200 0200 0200 0100"), saved.end());
}

TEST_F(FormFile, MissingImagesAreReportedOnceAndTheOtherPicturesAttached) {
  for (const char* name : {"A", "B", "C"}) form_.Picture(MakeSolidDib({2, 2}, 0)).Name(name);
  Bytes contents = SavedContents();
  // Removes the entries of the first two images and leaves the third. Pictures A and B then lack
  // their image, but only one message is announced, and C must still find its own.
  Patch(contents, "2A  A0 0400 01000000  A0 0400 02000000", "2A");

  ExpectMessage("Failed to set image / interface pointers on load.");
  ASSERT_TRUE(Open(contents));
  const auto* last = static_cast<FPICTURE*>(model().GetObjects().FindObject(ObjectType::Picture, "C"));
  EXPECT_NE(last->GetImageReference().GetImage(), nullptr);
}

TEST_F(FormFile, SavingDropsEncryptEntriesWithoutButtonOrField) {
  const uint16_t id = form_.Text("Secret").id();
  static_cast<FEncryptButton&>(form_.Object(ObjectType::EncryptButton).object()).SetRecordId(7);
  // The first entry names record 8, which no button has, and the last names field 99, which does
  // not exist. Only the middle one has both partners.
  for (const ENCRYPTENTRY entry : {ENCRYPTENTRY{id, 8}, {id, 7}, {99, 7}}) form_.model().GetEncryptList().Add(entry);
  ASSERT_TRUE(Open(SavedContents()));
  EXPECT_THAT(model().GetEncryptList().entries(), ElementsAre(ENCRYPTENTRY{id, 7}));
}

// Without the message boxes of a real opening, so that thousands of cases take a second or two.
bool LoadsQuietly(const Bytes& contents) {
  const MemoryCompoundFile storage;
  FORMMODEL model;
  FORMMODEL::Callbacks callbacks;
  callbacks.after_serialize = [](CArchive& archive) {
    // No document is there to read the items, so their count is skipped to bring the archive to
    // the images behind it.
    if (archive.IsLoading()) archive.Skip(sizeof(uint32_t));  // The count of OLE items.
  };
  model.Init(callbacks);
  try {
    CMemFile file(contents);
    CArchive archive(file, CArchive::Mode::Load);
    // A model that loads is also stored, because damage that passes the reader may only show up
    // when the model is walked for writing.
    if (!model.Serialize(archive, {.root = storage.storage()})) return false;
    CMemFile copy;
    CArchive output(copy, CArchive::Mode::Store);
    return model.Serialize(output, {.root = storage.storage()});
  } catch (const CException&) {
    return false;
  }
}

TEST_F(FormFile, DamageEitherLoadsOrFailsAndAGoodFormOpensAfterwards) {
  form_.Label("Title");
  form_.Text("Choice").List({"a", "b"});
  form_.BeginGroup();
  form_.Check("Yes");
  form_.Date("Day");
  form_.EndGroup();
  form_.Table("T", {{"N", FieldType::Number}}, 2);
  form_.Number("Sum").Formula("SUM(T.N[1..2])");
  form_.Button("Go").Submit("http://example.com/");
  const Bytes good = SavedContents();
  ASSERT_TRUE(LoadsQuietly(good));

  // The tag and length take 3 bytes, the text 77, the version record 5 and the tag 7A one: 3 + 77
  // + 5 + 1 = 86. Damage before that would mostly be refused at once and test little of the body.
  constexpr size_t kHeaderSize = 86;
  AllowMessages();
  // The fixed seed makes every run damage the same places, so a failing round can be repeated.
  std::minstd_rand random(4);
  for (int round = 0; round < 1000; ++round) {
    Bytes damaged = good;
    const size_t place = kHeaderSize + random() % (good.size() - kHeaderSize);
    // One round in four cuts the stream short, one writes FF, the byte that closes sections, and
    // the other two write the low byte of a random number.
    if (round % 4 == 0) {
      damaged.resize(place);
    } else {
      damaged[place] = round % 4 == 1 ? 0xFF : random();
    }
    // The result is ignored on purpose, since either answer is acceptable. What fails the test is
    // a crash or an exception that is not a CException.
    LoadsQuietly(damaged);
  }
  EXPECT_TRUE(Open(good));
}

}  // namespace
