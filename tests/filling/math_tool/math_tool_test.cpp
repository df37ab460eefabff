/*
 * Tests the shifting of row numbers in formulas, and the tool window that edits the formula of the
 * current field. The window tests drive real controls with clicks and keys, then read the result
 * back from the form's formulas. The tool has to be up and shown for its view before a test can
 * click it, which the fixture's constructor sees to.
 */
#include "filling/math_tool/math_tool.h"

#include <gmock/gmock.h>

#include "filling/math_tool/row_references.h"
#include "framework/windows/list_controls.h"
#include "model/document/formula_bridge.h"
#include "resources/math_tool_ids.h"
#include "sample/form_builder.h"
#include "support/dialogs.h"
#include "support/test_window.h"

namespace {

TEST(RowReferencesTest, MoveWithTheCellUnlessTheyReachBelowIt) {
  // The formula belongs to row 2 of table T and moves by 8 rows, so [2] becomes [10] and [1]
  // becomes [9]. Text in quotes stays as it is; in the last case the escaped quote does not end
  // it, but the quote after the double backslash does.
  const std::pair<const char*, const char*> cases[] = {
      {"T.Price[2]*T.Qty[1]", "T.Price[10]*T.Qty[9]"},
      {"SUM(T.Price[1..2])+T.Price[0]", "SUM(T.Price[9..10])+T.Price[8]"},
      {R"("a\"T.Price[1]\\"+T.Price[1])", R"("a\"T.Price[1]\\"+T.Price[9])"},
  };
  for (const auto& [formula, moved] : cases) EXPECT_EQ(AdjustRowReferences(formula, "T", 2, 8), moved);

  // These come back unchanged: a row or range end below row 2, a range from 0, a table name in
  // other case or as the tail of a longer name, a missing column, an unclosed bracket, a huge row
  // number and an unclosed string that ends in a backslash.
  for (const char* formula : {"T.Total[3]", "T.Price[1..3]", "T.Price[0..2]", "t.Price[1]", "MyT.Price[1]", "T.[1]",
                              "T.Price[1", "T.Price[99999999999]", "\"T.Price[1]\\"}) {
    EXPECT_EQ(AdjustRowReferences(formula, "T", 2, 8), formula);
  }
}

class MathToolTest : public testing::Test {
 protected:
  MathToolTest() {
    bool is_up = false;
    // The callback refers to a local variable, so the wait below must end before the constructor
    // returns.
    ExpectDialog([&](HWND) { is_up = true; });
    tool_.CreateModeless();
    PumpUntil([&] { return is_up; });
    Show(true);
  }

  void Show(bool show) { tool_.ShowForView(view_.hwnd(), show); }
  void Push(int id) { Click(tool_.GetDlgItem(id), {5, 5}); }
  bool IsEnabled(int id) const { return IsWindowEnabled(tool_.GetDlgItem(id)); }
  std::string Text() const { return tool_.GetItemText(IDC_MATH_FORMULA); }
  std::string FormulaOf(const FieldHandle& field) { return formulas_.GetFormulaString(field.id()).value_or(""); }

  void ChooseFunction(const std::string& name) {
    CListBox list(tool_.GetDlgItem(IDC_MATH_FUNCTIONS));
    list.SetCurSel(list.FindStringExact(name));
    // Setting a list box's selection from code sends no notification, so the one a user's click
    // would cause is sent by hand.
    tool_.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_MATH_FUNCTIONS, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list.hwnd()));
  }
  void LeaveFunctionList() { SetFocus(tool_.GetDlgItem(IDC_MATH_FORMULA)); }

  // Order matters: the tool takes the view's window and the formulas when it is built, and goes
  // before them at the end.
  FormBuilder form_;
  const FieldHandle total_ = form_.Number("Total");
  const TableHandle table_ = form_.Table("T", {{"Qty", FieldType::Number}, {"Sum", FieldType::Number}}, 3);
  CCINTERFACE& formulas_ = form_.model().GetFormulas();
  TestWindow view_;
  MATHTOOL tool_{view_.hwnd(), view_.hwnd(), formulas_};
};

TEST_F(MathToolTest, AFormulaIsWrittenWithKeypadAndFunctionList) {
  tool_.SetCurrentField(&total_.field());
  EXPECT_EQ(tool_.GetWindowText(), " Mathtool : Total");
  Push(IDC_MATH_EXPAND);
  ASSERT_TRUE(tool_.IsExpanded());
  Push(IDC_MATH_KEY_2);
  Push(IDC_MATH_KEY_TIMES);
  Push(IDC_MATH_OPEN_FUNCTIONS);
  EXPECT_FALSE(IsEnabled(IDC_MATH_KEY_2));
  ChooseFunction("SUM");
  // A second choice while the list is open replaces the first, so SUM leaves no trace. The choice
  // is settled when the focus leaves the list.
  ChooseFunction("ABS");
  LeaveFunctionList();
  Push(IDC_MATH_OPEN_FUNCTIONS);
  ChooseFunction("PI");
  LeaveFunctionList();
  Push(IDC_MATH_KEY_MINUS);
  // After ABS the caret stands between its parentheses, after PI behind them, which is why the
  // minus lands inside ABS.
  EXPECT_EQ(Text(), "2*ABS(PI()-)");

  ExpectMessage("");
  // An incomplete formula is refused: the tool stays open and the field gets nothing. The caret
  // keeps its place, so the 4 typed next completes the text.
  Push(IDOK);
  EXPECT_TRUE(tool_.IsExpanded());
  EXPECT_EQ(FormulaOf(total_), "");

  Type("4\n");
  EXPECT_EQ(FormulaOf(total_), "2*ABS(PI()-4)");
  EXPECT_FALSE(tool_.IsShown());
}

TEST_F(MathToolTest, AFormulaIsFilledDownCopiedAndPasted) {
  ASSERT_TRUE(tool_.ApplyFormula("T.Qty[1]*T.Qty[3]", table_.Cell("Sum", 1).id()));
  tool_.SetCurrentField(&table_.Cell("Sum", 1).field());
  Push(IDC_MATH_FILL_DOWN);
  // Filling down from row 1 moves [1] along to [2], but [3] lies below the starting row and stays.
  EXPECT_EQ(FormulaOf(table_.Cell("Sum", 2)), "T.Qty[2]*T.Qty[3]");

  tool_.SetCurrentField(&table_.Cell("Sum", 3).field());
  // Row 3 is the last, so there is nothing to fill, and nothing has been copied yet to paste.
  EXPECT_FALSE(IsEnabled(IDC_MATH_FILL_DOWN));
  EXPECT_FALSE(IsEnabled(IDC_MATH_PASTE));
  Push(IDC_MATH_COPY);
  tool_.SetCurrentField(&total_.field());
  Push(IDC_MATH_PASTE);
  // Row 3 had been filled too, its [1] moved by 2. Pasting takes the formula over without shifting
  // it.
  EXPECT_EQ(FormulaOf(total_), "T.Qty[3]*T.Qty[3]");
}

TEST_F(MathToolTest, ComesBackCollapsedWhereItWasLeft) {
  const CRect place = tool_.GetWindowRect() + CPoint(30, 40);
  tool_.MoveWindow(place);
  tool_.SetExpanded(true);
  Show(false);
  // Hiding twice must not spoil the remembered place.
  Show(false);
  // A request on behalf of another window does not bring the tool up.
  tool_.ShowForView(GetDesktopWindow(), true);
  EXPECT_FALSE(tool_.IsShown());
  Show(true);
  EXPECT_EQ(tool_.GetWindowRect(), place);
}

TEST_F(MathToolTest, ASpecialFieldIsCurrentUntilTheToolIsClosed) {
  tool_.SetCurrentField(&form_.Box().object());
  EXPECT_FALSE(IsEnabled(IDC_MATH_FORMULA));

  std::string name;
  ExpectDialog([&](HWND dialog) {
    // The name is read before OK is pushed, because the list goes away with its dialog.
    name = CListBox(GetDlgItem(dialog, IDC_SPECIAL_FIELDS)).GetText(0);
    PushButton(dialog, IDOK);
  });
  Push(IDC_MATH_SPECIAL_FIELD);
  EXPECT_EQ(tool_.GetWindowText(), " Mathtool : " + name);
  EXPECT_TRUE(tool_.IsExpanded());

  tool_.SendMessage(WM_CLOSE);
  EXPECT_EQ(tool_.GetWindowText(), " Mathtool : <No Field Selected>");
}

}  // namespace
