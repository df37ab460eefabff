/*
 * Checks the byte layout of field definitions and stored values by comparing what is written with
 * hex text and by reading such text back. Definitions are nested records of elements, and
 * `ExpectDefinition` also sends them through a copy and through a field that reads them, so
 * writer, clone and reader have to agree. Values use a simpler record of type code, length and
 * data. The comparisons are byte for byte, so the order in which elements are written counts too.
 */
#include "fielddata/types/check_type.h"
#include "fielddata/types/dates/date_type.h"
#include "fielddata/types/numbers/number_type.h"
#include "fielddata/types/text_type.h"
#include "fielddata/types/type_support.h"
#include "formula/formula_value.h"
#include "framework/base/int_exception.h"
#include "model/fonts/typeface_table.h"
#include "model/objects/field/field.h"
#include "model/objects/field/field_values.h"
#include "support/files.h"

namespace {

// Doubles as they lie in a record, lowest byte first. The spaces around them let them be joined to
// other hex text.
const std::string kZero = " 0000000000000000 ";
const std::string kOne = " 000000000000F03F ";
const std::string kTwo = " 0000000000000040 ";
const std::string kTen = " 0000000000002440 ";

// A field made from the elements of its record.
std::unique_ptr<FFIELD> ReadField(const std::string& elements) {
  CMemFile file(FromHex(elements + " FF"));
  CArchive archive(file, CArchive::Mode::Load);
  RECORDARCHIVE records(archive);
  auto field = std::make_unique<FFIELD>();
  field->Read(records, TYPEFACETABLE::Empty());
  EXPECT_EQ(archive.Remaining(), 0u);
  return field;
}

Bytes DefinitionOf(const DATATYPE& type) {
  return Written([&](CArchive& archive) {
    RECORDARCHIVE records(archive);
    type.WriteDefinition(records);
  });
}

// The type writes these bytes, and so do its copy and the type that is read from them.
void ExpectDefinition(const DATATYPE& type, const std::string& hex) {
  EXPECT_EQ(DefinitionOf(type), FromHex(hex));
  EXPECT_EQ(DefinitionOf(*type.Clone()), FromHex(hex));
  // The type is wrapped as element 06 of a field record. The field is a temporary that lives until
  // the whole expression is done, so its type can still be written here.
  EXPECT_EQ(DefinitionOf(*ReadField("06" + hex + "FF")->GetDataType()), FromHex(hex));
}

bool ReadValue(DATATYPE& type, const std::string& hex) {
  CMemFile file(FromHex(hex));
  CArchive archive(file, CArchive::Mode::Load);
  const bool read = type.ReadValue(archive);
  // A record that was read or skipped must be used up to its last byte, or whatever follows it in
  // an archive would be read from the wrong place. After a failure the position does not matter.
  EXPECT_TRUE(!read || archive.Remaining() == 0);
  return read;
}

// An element is a tag, a two-byte length and that many bytes: 0900 covers two texts with their own
// lengths, the negation and the operator. The memo nests a whole text record and then repeats the
// condition and the default under 82 and 83, so a change to their layout shows up in both places.
TEST(Definition, OfATextAndOfAMemo) {
  TEXTDATATYPE text;
  ExpectDefinition(text, "03 81 0700 0000 0000 00 0000 FF");
  MEMODATATYPE memo;
  memo.SetDefaultText("hi");
  memo.SetCondition({ConditionOperator::Between, "a", "b", true});
  const std::string condition = " 0900 0100 61 0100 62 01 3201 ", value = " 0400 0200 6869 ";
  ExpectDefinition(memo, "06 03 81" + condition + "82" + value + "FF 81 0100 01 82" + condition + "83" + value + "FF");
}

// The masks are records of their own, 03, 04 and 05, with scale, grouping, colour and pattern. A
// mask without a colour writes FFFFFFFF, and the zero mask is written although its pattern is
// empty. The decimal places travel at the end of the condition's element 84, which makes 8 + 8 + 1
// + 2 + 2 = 21 bytes, or 1500.
TEST(Definition, OfANumber) {
  NUMBERDATATYPE number;
  number.SetDefaultText("1");
  number.SetAutoIncrement(true);
  number.SetCondition({ConditionOperator::Less, "10"});
  number.SetValue(2);
  number.SetDecimalPlaces(3);
  number.SetMasks({.positive = {"0%", 2}, .negative = {"0", 0, true, RGB(255, 0, 0)}, .zero = NUMBERFORMAT{""}});
  ExpectDefinition(number,
                   "01 03 81 0C00 0200 0000 FFFFFFFF 0200 3025 FF  04 81 0B00 0000 0100 FF000000 0100 30 FF"
                   "05 81 0A00 0000 0000 FFFFFFFF 0000 FF  81 0800" +
                       kTwo + "84 1500" + kTen + kZero + "00 2D01 0300  83 0900" + kOne + "01 FF");
}

// Dates are doubles that count days, with 1/1/1900 as 2, so the default of 1/9/1900 is 10. Text
// lengths differ: the mask m/d counts its three characters, while the label Ok counts 3 because
// its closing zero byte is included.
TEST(Definition, OfADateAndOfACheckBox) {
  DATEDATATYPE date;
  date.SetMask("m/d");
  date.SetValue(2);
  date.SetDefaultText("1/9/1900");
  date.SetCondition({ConditionOperator::Greater, "1/1/1900"});
  ExpectDefinition(date, "02 81 0A00" + kTwo + "02 00  82 0500 0300 6D2F64  83 1300" + kTwo + kZero +
                             "00 2C01  84 0800" + kTen + "FF");
  CHECK_DATATYPE box;
  box.SetStyle(CheckStyle::Dot);
  box.SetBoxOnRight(false);
  box.SetExclusive(true);
  box.SetLabel("Ok");
  ExpectDefinition(box, "05 81 0700 0100 03 0000 0100  82 0500 0300 4F6B00  83 0100 00 FF");
}

TEST(Definition, OlderNumberRecordsGiveMasksInTheFieldsColour) {
  const std::string black = " 81 0A00 0000 0000 00000000 0000 FF ";
  const auto field = ReadField("06 01 03" + black + "04" + black + "86 0400 0200 0000  90 0100 FF  82 1500" + kZero +
                               kZero + "00 0000 FFFF FF FF");
  const NumberMasks& masks = dynamic_cast<NUMBERDATATYPE&>(*field->GetDataType()).GetMasks();
  EXPECT_EQ(masks.positive, NUMBERFORMAT{"0.00"});
  EXPECT_EQ(masks.negative, NUMBERFORMAT{"-0.00"});
}

TEST(FieldRecord, KeepsTheListTheHelpAndTheFlags) {
  const std::string list = "07 41 81 0400 0100 0200 01 82 0500 0300 312E35 82 0200 0000 FF FF FF";
  const std::string rest = list +
                           "81 0400 0000 0100  82 0200 0700  83 0400 84030000  84 0300 0100 3F  85 0100 03"
                           "86 0200 F000  87 0300 01 01 05";
  const auto field = ReadField("06 01 FF FF" + rest);
  EXPECT_TRUE(dynamic_cast<NumberDTListBoxVals*>(field->GetListValues()));
  EXPECT_EQ(field->GetRect().bottom, 900);
  EXPECT_TRUE(field->IsRequired() && field->IsNoInput());

  const Bytes written = Written([&](CArchive& archive) {
    RECORDARCHIVE records(archive);
    field->Write(records, TagOf(ObjectType::Field));
  });
  const Bytes tail = FromHex(rest + "FF");
  EXPECT_EQ(Bytes(written.end() - tail.size(), written.end()), tail);
  // The second word of the list's first element goes with the number of its texts: 2 above, for
  // 1.5 and an empty one. Here it claims 32767 with none behind it, and reading has to throw.
  EXPECT_THROW(ReadField("07 41 81 0400 0000 FF7F 01 FF FF FF"), CIntException);
}

// The number 2 reaches the types in their own form: as the character 2, as a double, and as 1 for
// a checked box. The name in front is counted without its closing zero byte, 5 for Total, unlike
// the label of a check box.
TEST(ValueRecord, HoldsTheTypeCodeTheLengthAndTheData) {
  const std::pair<FieldType, std::string> kCases[] = {{FieldType::Text, "0200 01000000 32"},
                                                      {FieldType::Memo, "0300 01000000 32"},
                                                      {FieldType::Number, "0400 08000000" + kTwo},
                                                      {FieldType::Check, "0500 08000000" + kOne},
                                                      {FieldType::Date, "0600 08000000" + kTwo}};
  for (const auto& [code, hex] : kCases) {
    FFIELD field;
    field.SetName("Total");
    DATATYPE& type = field.CreateDataType(code);
    type.SetFormulaValue(FORMULA_VALUE::Number(2));
    EXPECT_EQ(Written([&](CArchive& archive) { field.WriteValue(archive, ValueKey::Name); }),
              FromHex("0500 546F74616C00" + hex));
    EXPECT_FALSE(type.IsDirty());
    const auto read = DATATYPE::Create(code);
    EXPECT_TRUE(ReadValue(*read, hex));
    EXPECT_EQ(read->GetExportText(), type.GetExportText());
  }
  EXPECT_EQ(Written([](CArchive& archive) { NUMBERDATATYPE().WriteValue(archive); }), FromHex("0400 00000000"));
}

// The answer tells whether the record was consumed, not whether its value was taken. A number
// skips a record of another type, or of 9 bytes, and keeps its 61, whereas a text becomes empty on
// a number's record. A length of 0 empties a number but leaves a date alone. If bytes are missing,
// the answer is false and the old value stays.
TEST(ValueRecord, OfAnotherTypeOrLengthIsSkippedAndAShortOneFails) {
  const LocaleScope locale(kAmerican);
  const struct {
    FieldType type;
    std::string record;
    bool read;
    const char* exported;
  } kCases[] = {
      {FieldType::Text, "0300 02000000 6869", true, "hi"},
      {FieldType::Text, "0400 08000000" + kOne, true, ""},
      {FieldType::Text, "0200 FFFFFFFF 6869", false, "61"},
      {FieldType::Number, "0400 00000000", true, ""},
      {FieldType::Number, "0600 08000000" + kOne, true, "61"},
      {FieldType::Number, "0400 09000000" + kOne + "00", true, "61"},
      {FieldType::Number, "0400 08000000 0000", false, "61"},
      {FieldType::Date, "0600 00000000", true, "03/01/00"},
      {FieldType::Date, "0600 08", false, "03/01/00"},
      {FieldType::Check, "0500 08000000 000000000000E03F", true, "FALSE"},  // 0.5
      {FieldType::Check, "0500 08000000 000000000000F87F", true, "FALSE"},  // Not a number.
      {FieldType::Check, "0500 08000000 FFFFFFFFFFFFEF7F", true, "TRUE"},   // The largest.
  };
  for (const auto& c : kCases) {
    const auto type = DATATYPE::Create(c.type);
    // As a date 61 is 1 March 1900, and it checks a box, so a kept value can be told from one that
    // was read.
    type->SetFormulaValue(FORMULA_VALUE::Number(61));
    EXPECT_EQ(ReadValue(*type, c.record), c.read) << c.record;
    EXPECT_EQ(type->GetExportText(), c.exported) << c.record;
  }
}

}  // namespace
