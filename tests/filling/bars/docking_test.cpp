/*
 * Docks two small toolbars at the top of a frame and checks where they go when they are hidden,
 * dragged, floated or closed. The layout is judged mostly by the top left corner of the pane,
 * which moves as docked bars take room. Drags are real mouse input, queued as a whole and then
 * pumped.
 */
#include "filling/bars/bar_test.h"

namespace {

class DockingTest : public BarTest {
 protected:
  DockingTest() {
    for (QLToolBar* bar : {&first_, &second_}) {
      bar->Create(frame_.hwnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR);
      bar->SetLargeButtons(false);
      bar->AddButton(ID_EDIT_CUT);
      bar->AddButton(ID_EDIT_COPY);
      // The bottom and right sides are left out, which the drag test relies on to make a bar
      // float.
      bar->EnableDocking(CBRS_ALIGN_TOP | CBRS_ALIGN_LEFT);
      frame_.DockControlBar(*bar);
    }
    Idle();
  }

  CPoint PaneCorner() const { return frame_.ScreenToClient(pane_.GetWindowRect().TopLeft()); }

  // Takes the bar beside its first button and drops it at a point of the frame.
  void DragTo(QLToolBar& bar, CPoint target, bool cancel = false) {
    const CPoint grip(4, 4);
    // Everything is queued in order before pumping, so Escape arrives while the button is still
    // down.
    QueueMouse(bar.hwnd(), grip, MOUSEEVENTF_LEFTDOWN);
    QueueMouse(frame_.hwnd(), target);
    if (cancel) {
      QueueKey(VK_ESCAPE, true);
      QueueKey(VK_ESCAPE, false);
    }
    QueueMouse(frame_.hwnd(), target, MOUSEEVENTF_LEFTUP);
    PumpFor(50);
  }

  // The height of one docked row of small buttons. Two bars in rows of their own put the pane at y
  // = 56.
  static constexpr int kRow = 28;
  QLToolBar first_;
  QLToolBar second_;
};

TEST_F(DockingTest, OnlyVisibleBarsTakeRoom) {
  EXPECT_EQ(PaneCorner(), CPoint(0, 2 * kRow));
  frame_.ShowControlBar(first_, false);
  EXPECT_EQ(PaneCorner(), CPoint(0, kRow));
  // The last argument delays the layout, so the pane stays put until Idle.
  frame_.ShowControlBar(second_, false, true);
  EXPECT_EQ(PaneCorner(), CPoint(0, kRow));
  Idle();
  EXPECT_EQ(PaneCorner(), CPoint(0, 0));
}

TEST_F(DockingTest, ABarIsDraggedIntoARowOrToASideThatItAllows) {
  DragTo(second_, {200, 4}, true);
  EXPECT_EQ(PaneCorner(), CPoint(0, 2 * kRow));
  DragTo(second_, {200, 4});
  EXPECT_EQ(PaneCorner(), CPoint(0, kRow));
  EXPECT_EQ(second_.GetWindowRect().top, first_.GetWindowRect().top);
  EXPECT_GT(second_.GetWindowRect().left, first_.GetWindowRect().right);

  DragTo(second_, {2, 200});
  // The left dock is one pixel wider than a top row is high, and the first bar still holds its
  // row, so the corner is at (29, 28).
  EXPECT_EQ(PaneCorner(), CPoint(kRow + 1, kRow));
  EXPECT_EQ(second_.GetItemRect(1), second_.GetItemRect(0) + CPoint(0, 23));

  // The frame is 400 high, so this point lies at its bottom edge, a side the bar does not allow.
  // It floats instead.
  DragTo(second_, {300, 398});
  EXPECT_TRUE(second_.IsFloating());
  EXPECT_EQ(PaneCorner(), CPoint(0, kRow));
}

TEST_F(DockingTest, ABarMadeInItsDockStaysThereAndServesItsFrame) {
  const HWND dock = frame_.GetDockWindow(AFX_IDW_DOCKBAR_TOP);
  QLToolBar third;
  // The parent is the dock and not the frame, so the owner is set before creation to direct
  // commands to the frame.
  third.SetOwner(frame_.hwnd());
  third.Create(dock, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR);
  third.SetLargeButtons(false);
  third.AddButton(ID_EDIT_PASTE);
  frame_.DockControlBar(third, AFX_IDW_DOCKBAR_TOP);
  Idle();
  EXPECT_EQ(GetParent(third.hwnd()), dock);
  EXPECT_EQ(PaneCorner(), CPoint(0, 3 * kRow));
  Click(third.hwnd(), MiddleOf(third, ID_EDIT_PASTE));
  EXPECT_THAT(frame_.commands, testing::ElementsAre(ID_EDIT_PASTE));
}

TEST_F(DockingTest, AFloatingBarStillServesItsFrame) {
  frame_.FloatControlBar(second_, {-5000, 200}, CBRS_ALIGN_TOP);
  CWnd& window = *second_.GetParent();
  // The requested x of -5000 is off the screen, so the window is moved to x = 0 while y is kept.
  EXPECT_EQ(window.GetWindowRect().TopLeft(), CPoint(0, 200));
  frame_.disabled = {ID_EDIT_CUT};
  Idle();
  EXPECT_TRUE(ButtonOf(second_, ID_EDIT_CUT).disabled);
  Click(second_.hwnd(), MiddleOf(second_, ID_EDIT_COPY));
  EXPECT_THAT(frame_.commands, testing::ElementsAre(ID_EDIT_COPY));

  // Closing the floating window hides it and the bar without destroying either, so ShowControlBar
  // can bring the bar back.
  window.SendMessage(WM_CLOSE);
  EXPECT_FALSE(second_.IsVisible());
  EXPECT_FALSE(window.IsWindowVisible());
  frame_.ShowControlBar(second_, true);
  EXPECT_TRUE(second_.IsWindowVisible());

  window.SendMessage(WM_NCLBUTTONDBLCLK, HTCAPTION);
  EXPECT_FALSE(second_.IsFloating());
  EXPECT_FALSE(window.IsWindowVisible());
  EXPECT_EQ(PaneCorner(), CPoint(0, 2 * kRow));
}

}  // namespace
