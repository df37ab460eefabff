/*
 * Tests how split panes share zoom, scrolling, pages and the field being filled, and how the page
 * bar chooses pages. The splitter tests work on a two-page form in a real frame. The page bar
 * tests need just a bare window, with the fixture itself as the receiver of the chosen page.
 */
#include "filling/views/form_view_fixture.h"
#include "resources/views_ids.h"
#include "support/test_window.h"

namespace {

class SplitterTest : public FormViewTest {
 protected:
  SplitterTest() {
    form_.Text("Name");
    form_.NewPage();
    ShowForm();
  }

  FBASEVIEW& Pane(int row, int column) { return *frame_->splitter.GetFormPane(row, column); }

  void ClickPaneButton(int index) { Click(GetDlgItem(frame_->splitter.hwnd(), IDC_PANE_BUTTON_FIRST + index), {5, 5}); }
};

TEST_F(SplitterTest, NewPanesFollowTheActiveOne) {
  view().SetZoom(150);
  view().ScrollPointIntoView(300, 0, 1);
  SendCommand(ID_WINDOW_SPLIT);
  // Splitting by command waits for the user to place the bars, and Return accepts their position.
  Press(VK_RETURN);
  ASSERT_EQ(document_->views().size(), 4u);
  EXPECT_EQ(Pane(1, 1).GetZoom(), 150);
  EXPECT_EQ(Pane(1, 0).GetScrollOrigin(), CPoint(300, 0));

  // The point counts from the current origin, so x goes from 300 to 300 + 300 = 600. Panes in the
  // same row share the vertical position, those in the same column the horizontal one, and the
  // pane across shares neither.
  view().ScrollPointIntoView(300, 900, 1);
  EXPECT_EQ(Pane(0, 1).GetScrollOrigin(), CPoint(0, 900));
  EXPECT_EQ(Pane(1, 0).GetScrollOrigin(), CPoint(600, 0));
  EXPECT_EQ(Pane(1, 1).GetScrollOrigin(), CPoint(0, 0));
}

TEST_F(SplitterTest, TypedTextSurvivesTheLossOfActivationAndOfItsPane) {
  frame_->splitter.SplitAt({300, 0});
  Type("Ada");
  Click(Pane(0, 1).hwnd(), {2, 2});
  // The click takes the current field away, but the text has been stored by then.
  EXPECT_EQ(Current(), "(none)");
  EXPECT_EQ(TextOf("Name"), "Ada");

  // Splitting at 0 removes the second pane, and the remaining view takes up the field again.
  frame_->splitter.SplitAt({0, 0});
  ASSERT_EQ(document_->views().size(), 1u);
  EXPECT_EQ(Current(), "Name");
  EXPECT_TRUE(document_->IsModified());
}

TEST_F(SplitterTest, ItsButtonsTurnThePagesOfTheirRow) {
  frame_->splitter.SplitAt({0, 200});
  // Buttons 2 and 3 belong to the lower row and turn back and forward.
  ClickPaneButton(3);
  EXPECT_EQ(Pane(0, 0).GetCurrentPage(), 1);
  EXPECT_EQ(Pane(1, 0).GetCurrentPage(), 2);
  EXPECT_EQ(Pane(1, 0).GetScrollOrigin().y, 0);
  ClickPaneButton(3);
  // On the last page a further turn goes to its foot, leaving 8 pixels below the page.
  EXPECT_EQ(Pane(1, 0).FormToDeviceRect({0, 0, 0, 15840}).bottom, Pane(1, 0).GetClientRect().bottom - 8);
  ClickPaneButton(2);
  EXPECT_EQ(Pane(1, 0).GetCurrentPage(), 1);
  EXPECT_EQ(Pane(1, 0).GetScrollOrigin().y, 0);
}

TEST_F(SplitterTest, ADoubleClickOnAPageButtonTurnsOnePage) {
  frame_->splitter.SplitAt({0, 200});
  const HWND next = GetDlgItem(frame_->splitter.hwnd(), IDC_PANE_BUTTON_FIRST + 3);
  DoubleClick(next, {5, 5});
  EXPECT_EQ(Pane(1, 0).GetCurrentPage(), 2);
  EXPECT_EQ(Pane(1, 0).GetScrollOrigin().y, 0) << "A second turn goes to the foot of the last page.";
  // Neither the mouse nor the focus may stay with the button.
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_NE(GetFocus(), next);
}

class PageBarTest : public testing::Test, public PAGE_SCROLL_NOTIFY {
 protected:
  PageBarTest() {
    bar_.Create(window_, 1002);
    bar_.MoveWindow({0, 0, 400, 25});
    bar_.SetNotify(this);
  }

  void PageChosen(int page) override { chosen_ = page; }
  void Scroll(UINT, int, HWND) override {}

  TestWindow window_;
  PAGE_SCROLL_BAR bar_;
  // Pages count from 1, so 0 means that none was chosen.
  int chosen_ = 0;
};

TEST_F(PageBarTest, ItsButtonsStayAroundTheCurrentPage) {
  const struct {
    int count, current, button, chosen;
  } cases[] = {{1, 1, 1, 0}, {5, 1, 4, 5}, {6, 1, 3, 4}, {6, 6, 0, 3}, {40, 20, 0, 18}};
  // Buttons are 14 pixels apart, with the first around 8. Up to five pages each have one; with
  // more, four move along with the page. For page 20 of 40 the first button is 18, while for page
  // 6 of 6 it is 3.
  for (const auto& c : cases) {
    chosen_ = 0;
    bar_.SetPageCount(c.count);
    bar_.SetCurrentPage(c.current);
    Click(bar_.hwnd(), {8 + 14 * c.button, 10});
    EXPECT_EQ(chosen_, c.chosen) << c.current << " of " << c.count;
  }
  const Picture shown = Picture::Of(bar_.hwnd());
  // The last click made page 18 current. Its red mark is at the third button, around 8 + 14 * 2 =
  // 36.
  EXPECT_GT(shown.Count(RGB(255, 0, 0), {30, 4, 44, 18}), 0);
  EXPECT_EQ(shown.Count(RGB(255, 0, 0), {0, 0, 30, 25}), 0);
}

TEST_F(PageBarTest, ItsMenuEndsAtThirtyPages) {
  bar_.SetPageCount(40);
  // The keys are sent once the menu is open. Up wraps round from the top to the last entry, which
  // Return takes.
  Later(
      [] {
        for (const WORD key : {VK_UP, VK_RETURN}) QueueKey(key, true), QueueKey(key, false);
      },
      300);
  // 64 = 8 + 14 * 4, the fifth place, opens the menu when there are this many pages.
  Click(bar_.hwnd(), {64, 10});
  EXPECT_TRUE(PumpUntil([&] { return chosen_ != 0; }));
  EXPECT_EQ(chosen_, 30);
  EXPECT_EQ(bar_.GetCurrentPage(), 30);
}

}  // namespace
