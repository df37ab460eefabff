/*
 * Checks how field values pass to and from formulas, database columns, raw buffers and stored
 * text. The tests send a value out and compare it with what comes back, or feed in a result and
 * look at the exported text, the error marker and the dirty flag. Typeface numbers depend on a
 * table shared by the whole program, so the test that adds to it releases it afterwards.
 */
#include "fielddata/text/format_codes.h"
#include "fielddata/types/dates/date_type.h"
#include "fielddata/types/stored_text.h"
#include "fielddata/types/text_type.h"
#include "fielddata/types/type_support.h"
#include "formula/formula_value.h"
#include "model/fonts/typeface_table.h"

namespace {

TEST(FormulaResult, BecomesTheValueOrAnErrorMarker) {
  const LocaleScope locale(kAmerican);
  const FORMULA_VALUE by_zero = FORMULA_VALUE::Error(FORMULA_VALUE::kDivisionByZero);
  const struct {
    FieldType type;
    FORMULA_VALUE result;
    const char *exported, *marker;
  } kCases[] = {
      {FieldType::Number, FORMULA_VALUE::Text(" 12.5 kg"), "12.5", ""},
      {FieldType::Number, FORMULA_VALUE::Text("inf"), "0", ""},
      {FieldType::Number, by_zero, "36526", "!div0!"},
      {FieldType::Number, FORMULA_VALUE::Error(), "36526", "!err!"},
      {FieldType::Text, FORMULA_VALUE::Number(0.1 + 0.2), "0.3", ""},
      {FieldType::Text, by_zero, "", "!div0!"},
      {FieldType::Date, FORMULA_VALUE::Number(61), "03/01/00", ""},
      {FieldType::Date, FORMULA_VALUE::Number(70000), "", "!date!"},
      {FieldType::Date, by_zero, "01/01/00", "!date!"},
      {FieldType::Check, FORMULA_VALUE::Text("abc"), "FALSE", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(&c - kCases);
    const auto type = DATATYPE::Create(c.type);
    type->SetFormulaValue(FORMULA_VALUE::Number(36526));
    // The same result given a second time, even an error, must not make the value dirty.
    for (const bool changes : {true, false}) {
      type->SetDirty(false);
      type->SetFormulaValue(c.result);
      EXPECT_EQ(type->IsDirty(), changes);
    }
    EXPECT_EQ(type->GetExportText(), c.exported);
    EXPECT_EQ(type->GetErrorMarker() ? LoadText(type->GetErrorMarker()) : "", c.marker);
    // A value with a marker hands an error on to the formulas that use it.
    EXPECT_EQ(type->GetFormulaValue().kind == FORMULA_VALUE::Kind::Error, *c.marker != '\0');

    // A read-only value ignores formula results, yet ResetToDefault still clears its marker.
    type->SetReadOnly(true);
    type->SetFormulaValue(FORMULA_VALUE::Number(5));
    EXPECT_EQ(type->GetExportText(), c.exported);
    type->ResetToDefault();
    EXPECT_EQ(type->GetErrorMarker(), 0u);
  }
}

TEST(Column, ATextTravelsInPiecesAndArrivesWhole) {
  // The lengths add up to one more than the text: 256 + 256 + 89 = 601 for 600 characters. An
  // empty text therefore still sends one piece.
  const std::pair<std::string, std::vector<int>> kCases[] = {{std::string(600, 'x'), {256, 256, 89}}, {"", {1}}};
  for (const auto& [text, lengths] : kCases) {
    MEMODATATYPE sender, receiver;
    sender.SetValueText(text);
    DBCOLUMNVALUE column = {.type = SqlType::LongVarChar, .data = {}};
    std::vector<int> sent;
    // The call that ends the loop brings no further piece. The receiver appends each piece, and
    // the sender keeps its place between calls.
    while (sender.GetColumnValue(column) == ColumnTransfer::MoreMayFollow) {
      sent.push_back(column.length);
      receiver.SetFromColumnBuffer(std::get<std::string>(column.data));
    }
    EXPECT_EQ(sent, lengths);
    EXPECT_EQ(receiver.GetValue(), text);
  }
}

TEST(Column, ShortYearsTurnAtFifty) {
  DATEDATATYPE date;
  DBCOLUMNVALUE column;
  date.GetColumnValue(column);
  EXPECT_EQ(column.length, DBCOLUMNVALUE::kNullLength);
  // Years up to 50 belong to the 2000s here, unlike typed dates, where 5 means 1905.
  for (const auto& [year, full_year] : {std::pair{50, 2050}, {51, 1951}, {1999, 1999}}) {
    date.SetFromColumnValue({.data = CalendarDate{2, 3, year}});
    date.GetColumnValue(column);
    EXPECT_EQ(std::get<CalendarDate>(column.data), (CalendarDate{2, 3, full_year}));
  }
}

TEST(RawValue, IsWithheldUntilGivenBack) {
  for (const auto& [code, size] :
       {std::pair{FieldType::Text, 2u}, {FieldType::Number, 12u}, {FieldType::Date, 8u}, {FieldType::Check, 1u}}) {
    const auto type = DATATYPE::Create(code);
    type->SetFormulaValue(FORMULA_VALUE::Number(61));
    const std::string before = type->GetExportText();
    char buffer[16];
    // One byte too few yields nothing, except that a number still gives 4 bytes. The full size
    // must be available afterwards.
    EXPECT_EQ(type->TakeRawValue({buffer, size - 1}), code == FieldType::Number ? 4u : 0u);
    ASSERT_EQ(type->TakeRawValue(buffer), size);
    EXPECT_TRUE(type->IsWithheld());
    EXPECT_NE(type->GetExportText(), before);
    EXPECT_EQ(type->SetRawValue({buffer, size}), size);
    EXPECT_FALSE(type->IsWithheld());
    EXPECT_EQ(type->GetExportText(), before);
  }
}

TEST(StoredText, NamesItsTypefaces) {
  const ScopeExit restore(ReleaseTypefaceTable);
  const std::string stored = "a\033X\x13\2\1Foreign Face\033b";
  const std::string edited = NamesToTypefaces(stored);
  // The name is replaced by the number of a table entry, added if the name is new. substr(1) skips
  // the "a" before the code.
  const TYPEFACE* added = GetTypefaceTable().GetAt(SplitFormatCode(edited.substr(1)).value);
  ASSERT_TRUE(added);
  EXPECT_EQ(added->GetName(), "Foreign Face");
  EXPECT_EQ(added->GetCharacterSet(), 255);
  EXPECT_EQ(TypefacesToNames(edited), stored);
  // The name is cut to 31 characters: 5 bytes before it, 31 of name and 1 closing escape make 37.
  EXPECT_EQ(TypefacesToNames(NamesToTypefaces("\033X\1\1\1" + std::string(500, 'n') + "\033")).size(), 5u + 31 + 1);

  // A stored typeface given by number instead of by name becomes the default, as does the number
  // 9999 on the way out.
  const std::string default_face = EncodeFormatCode(CodeLetter::Typeface, kMixedCodeValue);
  EXPECT_EQ(NamesToTypefaces(EncodeFormatCode(CodeLetter::Typeface, 1)), default_face);
  EXPECT_EQ(TypefacesToNames(EncodeFormatCode(CodeLetter::Typeface, 9999)), default_face);
  // A code that breaks off is dropped to the end of the text, so both functions leave just the
  // "a".
  for (const char* cut_short : {"a\033", "a\033B\1", "a\033X\1\1", "a\033X\1\1\1Arial"}) {
    EXPECT_EQ(NamesToTypefaces(cut_short) + WithoutFormatCodes(cut_short), "aa");
  }
}

TEST(Memo, IsExportedAndComparedWithoutItsFormats) {
  MEMODATATYPE memo;
  memo.SetValueText("a\n\033B\1\2\033b\"\033X\1\1\1Arial\033c\\d");
  EXPECT_EQ(memo.GetExportText(), "a\nb\"c\\d");
  EXPECT_EQ(CsvOf(memo), R"("a\nb\"c\\d")");
  TEXTDATATYPE start;
  start.SetValueText("A\nB");
  // Case and formats do not count. The comparison is not symmetric: the shorter text equals a
  // longer one that begins with it, but the longer one is greater when asked itself.
  EXPECT_EQ(start.CompareValue(memo), 0);
  EXPECT_GT(memo.CompareValue(start), 0);
}

}  // namespace
