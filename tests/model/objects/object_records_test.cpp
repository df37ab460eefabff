/*
 * Checks the stored form of form objects in both directions: what lists write, and what reading
 * makes of well-formed, odd and oversized records. The fixture's Store and Load turn a list into
 * bytes and back, with a model behind the archive that supplies the style objects to which names
 * are resolved. Tests either compare bytes with hand-written hex or load such hex and look at the
 * objects. Loading appends to the list it is given, so tests that load into read_ repeatedly look
 * at its tail or use a fresh list.
 */
#include "fielddata/types/data_type.h"
#include "framework/base/int_exception.h"
#include "model/document/form_model.h"
#include "model/objects/buttons/action_button.h"
#include "model/objects/buttons/encrypt_button.h"
#include "model/objects/group.h"
#include "model/objects/object_fixtures.h"
#include "model/objects/shapes/box.h"
#include "model/objects/shapes/ellipse.h"
#include "model/objects/shapes/free_line.h"
#include "model/objects/tables/cell.h"
#include "model/objects/text_object.h"
#include "support/files.h"
#include "support/record_bytes.h"

namespace {

constexpr RecordTag kSection = 41;

std::string Repeat(const std::string& text, int times) {
  std::string repeated;
  while (times-- > 0) repeated += text;
  return repeated;
}

class ObjectRecordsTest : public testing::Test {
 protected:
  ObjectRecordsTest() { model_.Init(); }

  // The list's records and its end, without the section's tag.
  static Bytes Store(const FOBJLIST& list) {
    const Bytes bytes = WrittenBy([&](RECORDARCHIVE& records) { list.Write(records, kSection); });
    return {bytes.begin() + 1, bytes.end()};
  }

  // Takes bytes without the section's tag, just as Store returns them. Nothing may be left over,
  // so a reader that stops too early or misjudges a record's length fails here even when the
  // objects look right.
  void Load(FOBJLIST& list, const Bytes& bytes, const TYPEFACETABLE& typefaces = GetTypefaceTable()) {
    CMemFile file(bytes);
    CArchive archive(file, CArchive::Mode::Load);
    RECORDARCHIVE records(archive, &model_);
    ReadObjectList(list, records, typefaces);
    EXPECT_EQ(archive.Remaining(), 0u);
  }

  // Adds the FF that ends the list, so callers pass the objects alone. A CIntException with
  // another code counts as not refused.
  bool IsRefused(const std::string& hex, FOBJLIST& list) {
    try {
      Load(list, FromHex(hex + " FF"));
      return false;
    } catch (const CIntException& failure) {
      return failure.code() == CIntException::kUnsupportedFormat;
    }
  }

  FORMMODEL model_;
  FOBJLIST written_;
  FOBJLIST read_;
};

// Lengths and numbers are stored low byte first. The record 81 12 00 holds 18 bytes, the page in
// two and the rectangle in four times four; 84 03 is the angle, 0x384 = 900. Strings count their
// closing zero, so "Hi" has length 3.
TEST_F(ObjectRecordsTest, TextObjectHasItsKnownBytes) {
  auto& text = AddObject<FTEXTOBJ>(written_, {1, 2, 0x103, 4}, "N", 2);
  text.SetAngle(900);
  text.SetText("Hi");
  text.SetTextOption(3);
  EXPECT_EQ(Store(written_), FromHex("15 01 81 12 00 02 00 01 00 00 00 02 00 00 00 03 01 00 00 04 00 00 00 "
                                     "82 04 00 02 00 4E 00 84 02 00 84 03 FF "
                                     "04 81 0C 00 00 00 00 00 00 00 00 00 00 00 F0 00 FF "
                                     "81 06 00 03 03 00 48 69 00 82 02 00 FF FF FF FF"));
}

TEST_F(ObjectRecordsTest, EveryKindIsReadBackAsItWasWritten) {
  AddObject<FBOX>(written_, {1, 2, 3, 4}, std::string(600, 'n')).SetShadow({kRed, 30, -40});
  AddObject<FELLIPSE>(written_).SetShade(SolidFill(kBlue));
  AddObject<FORTHLINE>(written_, {5, 6, 700, 6}).SetBorder(FrameOfWidth(80));
  AddObject<FLINE>(written_).SetEndPoints({900, 100}, {100, 500});
  AddObject<FTEXTOBJ>(AddObject<FGROUP>(written_).members()).SetText(std::string(2000, 't'));
  AddObject<FEncryptButton>(written_).SetRecordId(7);
  auto& button = AddObject<FActionButton>(written_);
  button.SetCaption("Send");
  button.SetPrinted(true);
  auto& table = static_cast<FTABLE&>(written_.Append(MakeTable(true)));
  table.GetCell(2, 0)->SetFieldId(9);
  table.SetColumnName(2, "Price");
  table.GetHorizontalLine(1).SetBorder(FrameOfWidth(60));
  table.GetRowHeader(1).SetShade(SolidFill(kRed));
  table.SetShadow({kBlue, 60, 60});

  const Bytes bytes = Store(written_);
  Load(read_, bytes);
  // Comparing the bytes of a second writing covers attributes that are not asked for one by one,
  // as long as they are written at all.
  EXPECT_EQ(Store(read_), bytes);
  EXPECT_EQ(dynamic_cast<FTABLE&>(*read_.GetTail()).FindCellIdByName("T.Price[1]"), 9);
}

// Unknown records are passed over by their length: the 13 inside the record 90 is its data and
// must not start a box. What remains is one box and one table, whose cell rectangle stays empty
// because the boundaries stood before the shape and were not taken.
TEST_F(ObjectRecordsTest, WhatDoesNotBelongIsSkipped) {
  Load(read_, FromHex("1A 14 FF FF 0E FF 90 01 00 13 "           // A cell, an unknown class, a record.
                      "13 04 81 01 00 00 FF 01 99 00 00 FF FF "  // A box with a character format.
                      "0F 82 01 00 00 42 1A FF FF "              // A table whose parts come too early,
                      "81 0A 00 01 00 01 00 02 00 00 00 00 00 "  // whose header flag is not 1,
                      "43 19 FF FF 4E 83 04 00 02 00 41 00 83 04 00 02 00 42 00 FF FF "  // and with a name too many.
                      "FF"));
  ASSERT_EQ(read_.GetCount(), 2);
  const auto& table = dynamic_cast<FTABLE&>(*read_.GetTail());
  EXPECT_FALSE(table.HasColumnHeaders());
  EXPECT_EQ(table.GetColumnName(0), "A");
  EXPECT_EQ(table.GetCellRect(0, 0), CRect());
}

// The last two bytes of record 81 are the old type: 2 gives a number, 3 a date, and 9 falls back
// to text, as does a missing record. With the nested record 06 in front, the old type 2 no longer
// decides and the field is a memo.
TEST_F(ObjectRecordsTest, FieldWithoutADefinitionTakesItsOldType) {
  const std::pair<std::string, FieldType> cases[] = {
      {"81 04 00 00 00 02 00", FieldType::Number},
      {"81 04 00 00 00 03 00", FieldType::Date},
      {"81 04 00 00 00 09 00", FieldType::Text},
      {"06 06 FF FF 81 04 00 00 00 02 00", FieldType::Memo},
      {"", FieldType::Text},
  };
  for (const auto& [records, type] : cases) {
    Load(read_, FromHex("14 " + records + " FF FF"));
    EXPECT_EQ(dynamic_cast<FFIELD&>(*read_.GetTail()).GetDataType()->GetTypeCode(), type) << records;
  }
}

TEST_F(ObjectRecordsTest, FieldFlagsAreWrittenBackAsTheyWereStored) {
  for (const char* flags : {"02 03 04", "00 FF 00"}) {
    FOBJLIST list;
    Load(list, FromHex(std::string("14 87 03 00 ") + flags + " FF FF"));
    const auto& field = dynamic_cast<FFIELD&>(*list.GetHead());
    // flags is hex text, so flags[1] is the second digit of the first byte: "02" means no input,
    // "00" does not. Any nonzero byte sets a flag, but 02 or FF must be written back as it is and
    // not as 01.
    EXPECT_EQ(field.IsNoInput(), flags[1] != '0') << flags;
    EXPECT_TRUE(field.IsRequired()) << flags;
    const Bytes stored = Store(list);
    const Bytes record = FromHex(std::string("87 03 00 ") + flags);
    EXPECT_NE(std::search(stored.begin(), stored.end(), record.begin(), record.end()), stored.end()) << flags;
  }
}

// Two style objects are called "Note" and the box comes first, so a search by name alone would
// link the text to the wrong one.
TEST_F(ObjectRecordsTest, StyleSourceIsLinkedByTypeAndNameAndWritingKeepsFormatCodes) {
  AddObject<FBOX>(model_.GetStyleObjects(), {}, "Note");
  auto& style = AddObject<FTEXTOBJ>(model_.GetStyleObjects(), {}, "Note");
  style.SetCharFormat({.size = 400});
  auto& text = AddObject<FTEXTOBJ>(written_);
  text.SetText("\033B\001\002\033bold");
  text.SetStyleSource(&style);

  Load(read_, Store(written_));
  auto& copy = dynamic_cast<FTEXTOBJ&>(*read_.GetHead());
  EXPECT_EQ(text.GetStyleSource(), &style);
  EXPECT_EQ(copy.GetStyleSource(), &style);
  EXPECT_EQ(copy.GetText(), "\033B\001\002\033bold");

  // Deleting the style must clear the link in the copy, which would otherwise point to a destroyed
  // object.
  model_.GetStyleObjects().Delete(style);
  EXPECT_EQ(copy.GetStyleSource(), nullptr);
  EXPECT_EQ(copy.GetCharFormat()->size, 400) << "the record holds the attributes in effect";
}

// A code is the typeface's place in its table plus one. The face is the first entry of the file's
// table, hence \001, and loading replaces that with its place in the program's own table plus one.
// The code \377 stays as it is.
TEST_F(ObjectRecordsTest, TypefaceCodesAreTranslatedFromTheFilesTable) {
  const TYPEFACE face("Faraway Sans", 0, ANSI_CHARSET);
  TYPEFACETABLE file_typefaces = TYPEFACETABLE::Empty();
  file_typefaces.FindOrAdd(face);
  const std::string mixed = "\033T\001\377\033";
  AddObject<FTEXTOBJ>(written_).SetText("\033T\001\001\033a" + mixed);

  Load(read_, Store(written_), file_typefaces);
  const char digit = static_cast<char>(GetTypefaceTable().FindOrAdd(face) + 1);
  EXPECT_EQ(dynamic_cast<FTEXTOBJ&>(*read_.GetHead()).GetText(), std::string("\033T\001") + digit + "\033a" + mixed);
}

// Each table takes 15 bytes. One with 3 times 5 cells fits into its 16 bytes with the closing FF,
// while two with 16 cells each ask for 32 cells from 31 bytes. The limit is on the sum, since
// either of the two would pass alone. Groups may nest exactly kMaxObjectDepth deep.
TEST_F(ObjectRecordsTest, HostileShapesAreRefused) {
  const auto table = [](const std::string& counts) { return "0F 81 0A 00 " + counts + " 00 00 00 00 00 00 FF "; };
  const auto groups = [](int depth) { return Repeat("21 29 ", depth) + Repeat("FF FF ", depth); };
  const std::pair<std::string, bool> cases[] = {
      {table("03 00 05 00"), false},
      {table("04 00 04 00") + table("04 00 04 00"), true},  // More cells in all than the file has bytes.
      {groups(kMaxObjectDepth), false},
      {groups(kMaxObjectDepth + 1), true},
  };
  for (const auto& [hex, refused] : cases) EXPECT_EQ(IsRefused(hex, read_), refused) << hex.substr(0, 40);
}

// Each table stands once between two boxes and once inside a group. A count of 3 with a box at the
// end shows that the reader found the table's end and went on. In the last case a good 2 by 2
// shape is followed by one with a zero count, and that still costs the whole table.
TEST_F(ObjectRecordsTest, TableThatCannotBeBuiltIsLeftOutAndTheRestIsRead) {
  const auto shape = [](const std::string& counts) { return "81 0A 00 " + counts + " 00 00 00 00 00 00 "; };
  const std::string unusable[] = {
      "0F FF",
      "0F 82 04 00 00 00 00 00 42 1A FF FF FF",
      "0F" + shape("00 00 01 00") + "FF",
      "0F" + shape("01 00 00 00") + "FF",
      "0F" + shape("01 00 FF FF") + "FF",
      "0F" + shape("00 01 00 01") + "FF",  // More cells than a table can have.
      "0F" + shape("02 00 02 00") + shape("02 00 00 00") + "FF",
  };
  for (const std::string& table : unusable) {
    FOBJLIST list;
    Load(list, FromHex("13 FF " + table + " 21 29 " + table + " FF FF  13 FF FF"));
    ASSERT_EQ(list.GetCount(), 3) << table;
    EXPECT_EQ(list.GetTail()->GetType(), ObjectType::Box) << table;
    EXPECT_EQ(dynamic_cast<FGROUP&>(*list.GetHead()->GetNext()).members().GetCount(), 0) << table;
  }
}

TEST_F(ObjectRecordsTest, EndlessChainOfStyleSourcesIsRefused) {
  FOBJLIST& styles = model_.GetStyleObjects();
  for (int i = 0; i <= kMaxObjectDepth; ++i) {
    // The tail must be taken before the new box is added, because afterwards the tail is the new
    // box itself.
    FORMOBJ* previous = styles.GetTail();
    AddObject<FBOX>(styles).SetStyleSource(previous);
  }
  styles.GetTail()->SetName("A");
  styles.GetTail()->GetPrev()->SetName("B");

  // "A" is the last of kMaxObjectDepth + 1 linked boxes and "B" the one before it, so a single
  // link separates a refused chain from an accepted one.
  EXPECT_TRUE(IsRefused("13 01 83 04 00 02 00 41 00 FF FF", read_));
  EXPECT_FALSE(IsRefused("13 01 83 04 00 02 00 42 00 FF FF", read_));
}

// The rectangle runs from the least to the greatest 32-bit number, so its width does not fit into
// an int, and the angle is 450. The results are not compared; the calls just have to get through.
TEST_F(ObjectRecordsTest, ObjectsAtTheEndsOfTheNumberRangeAreDrawnAndHitWithoutOverflow) {
  const std::string base = " 01 81 12 00 01 00 00 00 00 80 00 00 00 80 FF FF FF 7F FF FF FF 7F 84 02 00 C2 01 FF ";
  for (const char* type : {"0D", "11", "12", "13", "14", "15", "16"}) Load(read_, FromHex(type + base + "FF FF"));

  ObjectCanvas canvas;
  read_.DrawPage(canvas.context, 1);
  for (const FORMOBJ& object : read_) {
    object.GetInvalidRect(canvas.context, true);
    object.HitTestTracker(canvas.context, {100, 100});
  }
}

}  // namespace
