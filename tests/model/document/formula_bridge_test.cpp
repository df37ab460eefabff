/*
 * Feeds stored formula records, written as hex text, to a form's formulas and compares the
 * calculated values and the bytes written back. The fixture's two number fields supply the IDs 1
 * and 2 that the records refer to. Load takes the records without the leading 47 that Save
 * returns, so the expected bytes add it.
 */
#include "model/document/formula_bridge.h"

#include <gmock/gmock.h>

#include "formula/formula_value.h"
#include "framework/base/exception.h"
#include "framework/io/archive.h"
#include "framework/windows/list_controls.h"
#include "sample/form_builder.h"
#include "support/files.h"

namespace {

// Field 2 is field 1 times 2.
constexpr char kDoubling[] = "46 81 02 00 02 00 82 12 00 CC 31 CC 17 40 00 00 00 00 00 00 00 CC 41 00 01 CC 43 FF ";

class FormulaBridgeTest : public testing::Test {
 protected:
  // The order matters: Single must get ID 1 and Double ID 2, since the stored records name fields
  // by ID.
  FormulaBridgeTest() {
    form_.Number("Single").Default("21");
    form_.Number("Double");
  }

  CCINTERFACE& formulas() { return form_.model().GetFormulas(); }

  bool Load(const std::string& records) {
    CMemFile file(FromHex(records));
    CArchive archive(file, CArchive::Mode::Load);
    return formulas().Load(archive);
  }

  Bytes Save() {
    CMemFile file;
    CArchive archive(file, CArchive::Mode::Store);
    EXPECT_TRUE(formulas().SaveSet('G', archive));
    // Closing writes out what the archive still buffers, so it must come before the bytes are
    // taken.
    archive.Close();
    return file.bytes();
  }

  double NumberIn(uint16_t id) {
    FORMULA_VALUE value;
    form_.model().GetFieldValue(id, value);
    return value.number;
  }

  FormBuilder form_;
};

TEST_F(FormulaBridgeTest, AStoredGroupLoadsCalculatesAndIsWrittenBackTheSame) {
  const std::string records = std::string(kDoubling) + "FF";
  ASSERT_TRUE(Load(records));
  formulas().Calculate(1);
  EXPECT_EQ(NumberIn(2), 42);
  EXPECT_EQ(formulas().GetFormulaString(2), "Single*2");
  EXPECT_EQ(Save(), FromHex("47 " + records));

  std::string message;
  // An empty text removes the formula. The retyped one gives the same bytes as the loaded one, so
  // its spaces are not stored.
  EXPECT_TRUE(formulas().AddFormula(2, "", message));
  EXPECT_EQ(Save(), FromHex("47 FF"));
  EXPECT_TRUE(formulas().AddFormula(2, "Single * 2", message));
  EXPECT_EQ(Save(), FromHex("47 " + records));
}

TEST_F(FormulaBridgeTest, UnknownRecordsAndFormulasOfMissingFieldsAreLeftOut) {
  const std::string unknown = "FD 01 00 FF 10 11 83 02 00 FF FF FF FF ";
  // The unknown record stands inside a group here and in front of one below, and field 9 does not
  // exist.
  const std::string of_missing_field = "46 81 02 00 09 00 " + unknown + "82 02 00 CC 31 FF ";
  ASSERT_TRUE(Load(unknown + of_missing_field + kDoubling + "FF"));
  EXPECT_EQ(Save(), FromHex(std::string("47 ") + kDoubling + "FF"));
}

TEST_F(FormulaBridgeTest, ADamagedGroupIsRefused) {
  EXPECT_FALSE(Load("46 81 02 00 02 00 82 00 80 FF FF"));
  // The same start as kDoubling, but cut off after CC 31: running out of bytes throws instead of
  // returning false.
  EXPECT_THROW(Load("46 81 02 00 02 00 82 12 00 CC 31"), CArchiveException);
}

TEST_F(FormulaBridgeTest, RangesRunDownTheColumnsOfATable) {
  const TableHandle table = form_.Table("Order", {{"Price", FieldType::Number}}, 3);
  table.Column("Price").Formula("Single+1");
  const uint16_t total = form_.Number("Total").Formula("SUM(Order.Price[1..3])").id();
  // Replaces the default 21, so each of the three prices becomes 9 + 1 = 10 and the total 30.
  // Calculate(1) has to reach the total through the cells.
  form_.model().SetFieldValue(1, FORMULA_VALUE::Number(9));
  formulas().Calculate(1);
  EXPECT_EQ(NumberIn(total), 30);
  EXPECT_EQ(formulas().GetFormulaString(total), "SUM(Order.Price[1..3])");
}

TEST_F(FormulaBridgeTest, ListsTheFunctionsWithoutTheirBrackets) {
  const UniqueHandle<HWND, DestroyWindow> window(CreateWindow("LISTBOX", "", LBS_SORT, 0, 0, 99, 99, 0, 0, 0, 0));
  formulas().FillFunctionList(window);
  EXPECT_EQ(CListBox(window).GetCount(), 50);
  EXPECT_EQ(CListBox(window).GetText(0), "ABS");
}

}  // namespace
