// Moving through a form's fields with the mouse and the keys.

#include "resources/command_ids.h"
#include "sample/form_builder.h"
#include "support/browser_test.h"

namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

constexpr CRect kSendButton(8000, 720, 9440, 1200);

class NavigationTest : public BrowserTest {
 protected:
  // Adds the send button behind the fields that a test has already made and loads the form from
  // the saved file, so a change made to form_ after this call does not reach the browser.
  void Open() {
    form_.Button("Send", kSendButton).Submit("http://example.com/send");
    form_.Save(folder_ / "form.vlm");
    ASSERT_TRUE(browser_->Open(folder_ / "form.vlm"));
  }

  void ClickOn(const FieldHandle& handle) { browser_->ClickPage(handle.field().GetBounds().CenterPoint()); }

  // The click on the button also leaves the current field, so a value still being typed is checked
  // first. A field left empty is absent from the pairs.
  std::string Submitted() {
    browser_->ClickPage(kSendButton.CenterPoint());
    return browser_->LastPostedPairs();
  }

  FormBuilder form_;
};

// Input starts in A because Locked takes none, and Sum, whose formula gives 2, is passed over on
// the way to B. The last Tab leaves C and Shift+Tab returns to it; if Tab stopped at C, the c
// would go elsewhere.
TEST_F(NavigationTest, TabGoesRoundTheFieldsThatTakeInput) {
  form_.Text("Locked").field().SetNoInput(true);
  form_.Text("A");
  form_.Number("Sum").Formula("1+1");
  form_.Text("B");
  form_.Text("C");
  Open();
  Type("a\tb\t\t");
  Press(VK_TAB, {VK_SHIFT});
  Type("c");
  EXPECT_EQ(Submitted(), "a=a&sum=2&b=b&c=c");
}

TEST_F(NavigationTest, AClickMovesOnlyToAField) {
  form_.Text("A");
  const FieldHandle b = form_.Text("B");
  const FieldHandle agreed = form_.Check("Agreed");
  Open();
  ClickOn(b);
  Type("b");
  // No field lies here, so B stays current with its caret, and the ee that follows completes bee.
  browser_->ClickPage({6000, 9000});
  Type("ee");
  ClickOn(agreed);
  Type("\ta");
  EXPECT_EQ(Submitted(), "a=a&b=bee&agreed=TRUE");
}

// Up in row 1 has nowhere to go, and the first Down reaches row 2. The second Down stays there,
// since row 3 takes no input and is not jumped to reach row 4. Tab then goes from X to Y in row 2,
// and Up reaches Y in row 1.
TEST_F(NavigationTest, UpAndDownStayInTheColumnAndSkipNothing) {
  const TableHandle table = form_.Table("T", {{"X"}, {"Y"}}, 4);
  table.Cell("X", 3).field().SetNoInput(true);
  Open();
  Press(VK_UP);
  Press(VK_DOWN);
  Press(VK_DOWN);
  Type("second\t");
  Press(VK_UP);
  Type("top");
  const std::string pairs = Submitted();
  EXPECT_THAT(pairs, HasSubstr("x%5B2%5D=second"));
  EXPECT_THAT(pairs, HasSubstr("y%5B1%5D=top"));
}

TEST_F(NavigationTest, ARefusedValueKeepsItsFieldAndAnAcceptedOneUpdatesTheFormulas) {
  form_.Number("Qty").MustBe({ConditionOperator::Less, "10"});
  const FieldHandle note = form_.Text("Note");
  const FieldHandle total = form_.Number("Total").Formula("Qty*100");
  Open();
  const auto ink_of_total = [&] {
    const CRect bounds = total.field().GetBounds().Inflated(-45, -45);
    return Picture::Of(browser_->view())
        .Count(RGB(0, 0, 0), {browser_->ViewPoint(bounds.TopLeft()), browser_->ViewPoint(bounds.BottomRight())});
  };
  const int ink_before = ink_of_total();

  AllowMessages();
  // 77 is refused once by the Tab, once by the click on Note and once by the click on the button,
  // hence three messages.
  Type("77\t");
  ClickOn(note);
  EXPECT_EQ(Submitted(), "(nothing was posted)");
  EXPECT_EQ(TakeMessages().size(), 3u);
  EXPECT_EQ(ink_of_total(), ink_before);

  Press(VK_END);
  Type("\b\tok");
  EXPECT_GT(ink_of_total(), ink_before);
  EXPECT_EQ(Submitted(), "qty=7&note=ok&total=700");
}

TEST_F(NavigationTest, DateAndTimeAreTypedIntoTheCurrentField) {
  form_.Text("Stamp");
  form_.Date("Day").Mask("yyyy");
  Open();
  browser_->SendCommand(ID_INSERT_DATE_TIME);
  Press(VK_TAB);
  browser_->SendCommand(ID_INSERT_DATE_TIME);
  EXPECT_THAT(Submitted(), MatchesRegex(R"(stamp=\d\d\D+.*\d\d%20\d\d.*\d\d&day=.*20\d\d.*)"));
}

TEST_F(NavigationTest, ADoubleClickSelectsAWordWithinItsParagraph) {
  const CRect memo(720, 720, 5040, 2160);
  form_.Memo("Memo", memo).Default("one two\nthree four");
  Open();
  // Left of the first letter of the last line.
  DoubleClick(browser_->view(), browser_->ViewPoint({memo.left + 45, memo.bottom - 200}));
  // Replaces three but neither the blank after it nor the line break before it, which is posted as
  // %0D%0A.
  Type("X");
  EXPECT_EQ(Submitted(), "memo=one%20two%0D%0AX%20four");
}

TEST_F(NavigationTest, ClipboardCommandsGoToTheEditor) {
  form_.Text("A");
  form_.Text("B");
  Open();
  Type("moved");
  Press(VK_HOME, {VK_SHIFT});
  browser_->SendCommand(ID_EDIT_CUT);
  Press(VK_TAB);
  browser_->SendCommand(ID_EDIT_PASTE);
  EXPECT_EQ(Submitted(), "b=moved");
}

// What is copied in one kind of field is pasted into another by the keys, while the keys that an editor keeps for
// itself still move and delete by words.
TEST_F(NavigationTest, ClipboardKeysWorkInEveryKindOfField) {
  form_.Text("Name");
  form_.Memo("Notes");
  form_.Number("Qty");
  form_.Date("Due").Mask("d/m/yyyy");
  form_.Table("T", {{"Item", FieldType::Text, 4320}}, 2, {720, 4320});
  Open();
  Type("Ann Lee");
  Press(VK_HOME, {VK_SHIFT});
  Press('C', {VK_CONTROL});
  Press(VK_TAB);
  Press('V', {VK_CONTROL});
  Press(VK_TAB);
  Type("1942");
  Press(VK_LEFT, {VK_SHIFT});
  Press(VK_LEFT, {VK_SHIFT});
  Press(VK_INSERT, {VK_CONTROL});  // Copies the 42.
  Press(VK_TAB);
  Type("3/4/19");
  Press(VK_INSERT, {VK_SHIFT});
  Press(VK_HOME, {VK_SHIFT});
  Press(VK_DELETE, {VK_SHIFT});  // Cuts the whole date that the paste made.
  Type("5/6/1997");
  Press(VK_TAB);
  // Pastes 3/4/1942. With the words typed next the cell holds 3/4/1942 copied here; Ctrl+Left
  // stops before here, Ctrl+Backspace removes copied, and Shift+Delete takes the h, which leaves
  // 3/4/1942 ere.
  Press('V', {VK_CONTROL});
  Type(" copied here");
  Press(VK_LEFT, {VK_CONTROL});
  Press(VK_BACK, {VK_CONTROL});
  Press('X', {VK_CONTROL});      // Nothing is selected, so nothing is cut,
  Press(VK_DELETE, {VK_SHIFT});  // and the key deletes as Delete does.
  Press(VK_DOWN);
  // Still the date: the Ctrl+X without a selection has not emptied the clipboard.
  Press('V', {VK_CONTROL});
  EXPECT_EQ(Submitted(),
            "name=Ann%20Lee&notes=Ann%20Lee&qty=1942&due=5%2F6%2F1997&"
            "t%2Eitem%5B1%5D=3%2F4%2F1942%20ere&t%2Eitem%5B2%5D=3%2F4%2F1942");
}

}  // namespace
