// Scrolling, zooming and turning pages in the browser.

#include "framework/windows/window.h"
#include "resources/command_ids.h"
#include "resources/views_ids.h"
#include "sample/form_builder.h"
#include "support/browser_test.h"

namespace {

// In page order: the mark at index 0 stands on page 1, and PageShown relies on this.
constexpr COLORREF kPageMarks[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};
constexpr int kPageBarId = 1002;

// Three pages, each with a bar of its own colour, in a window that is too small for them.
class ScrollingTest : public BrowserTest {
 protected:
  // The bars run the full page height, 15840 units or 1056 pixels at 100 percent, so some of the
  // bar is in view at any vertical position. The focus is read after opening, when it is in the
  // first field's editor, and home_ keeps that editor's starting place for later comparisons.
  ScrollingTest() {
    FormBuilder form;
    form.Text("First", {1440, 1440, 4320, 1800});
    for (const COLORREF mark : kPageMarks) {
      if (mark != kPageMarks[0]) form.NewPage();
      form.Box({4500, 0, 4800, 15840}).Fill(mark).NoFrame();
    }
    form.Text("Last", {9000, 14000, 11000, 14400});
    form.Save(folder_ / "form.vlm");
    browser_ = std::make_unique<TestBrowser>(*library_, CRect(0, 0, 700, 600));
    browser_->Open(folder_ / "form.vlm");
    editor_ = GetFocus();
    home_ = PlaceOf(editor_);
  }

  CRect PlaceOf(HWND window) const {
    CRect place;
    GetWindowRect(window, &place);
    // Treats the rectangle as two points and maps them from the screen to the view, so the result
    // does not depend on where the window stands.
    MapWindowPoints(nullptr, browser_->view(), reinterpret_cast<POINT*>(&place), 2);
    return place;
  }

  CRect Client() const {
    CRect client;
    GetClientRect(browser_->view(), &client);
    return client;
  }

  // Returns the first page whose colour is visible. If none is, the search ends past the array and
  // the result is 4, which matches no page.
  int PageShown() const {
    const Picture shown = Picture::Of(browser_->view());
    const auto is_shown = [&](COLORREF mark) { return shown.Count(mark, Client()) > 0; };
    return static_cast<int>(std::ranges::find_if(kPageMarks, is_shown) - kPageMarks) + 1;
  }

  CPoint EditorMoved() const { return PlaceOf(editor_).TopLeft() - home_.TopLeft(); }
  int VerticalPosition() const { return GetScrollPos(browser_->view(), SB_VERT); }
  HWND PageBar() const { return GetDlgItem(browser_->frame(), kPageBarId); }

  HWND editor_;
  CRect home_;
};

TEST_F(ScrollingTest, TheEditorMovesWithThePageUnderTheScrollBars) {
  EXPECT_EQ(VerticalPosition(), -8);
  Click(browser_->view(), {Client().right + 8, Client().bottom - 8});
  // Scrolling starts at -8, a margin above the page, and the click leads to a fifth of the view's
  // height. With a height of 500 the position becomes 100 and the editor moves by -108.
  EXPECT_EQ(EditorMoved(), CPoint(0, -Client().bottom / 5 - 8));

  const HWND bar = GetDlgItem(PageBar(), IDC_PAGE_BAR_SCROLL);
  Click(bar, {PlaceOf(bar).Width() - 8, 8});
  EXPECT_EQ(EditorMoved().x, -Client().right / 5 - 8);

  const int before = VerticalPosition();
  // Dragging the thumb alone does not scroll; the view moves once the thumb is released.
  SendMessage(browser_->view(), WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 300), 0);
  EXPECT_EQ(VerticalPosition(), before);
  // The position travels in 16 bits, so -8 arrives as 0xFFF8 and must be read as signed, or it
  // would mean 65528.
  SendMessage(browser_->view(), WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, -8), 0);
  EXPECT_EQ(EditorMoved().y, 0);
}

TEST_F(ScrollingTest, TheWheelAndThePageKeysScroll) {
  TurnWheel(browser_->view(), {50, 50}, -1);
  EXPECT_EQ(VerticalPosition(), 40);
  // One notch is 48 pixels, from -8 to 40. Two notches back would reach -56, so the position stops
  // at -8.
  TurnWheel(browser_->view(), {50, 50}, 2);
  EXPECT_EQ(VerticalPosition(), -8);
  Press(VK_NEXT);
  EXPECT_EQ(VerticalPosition(), MulDiv(Client().bottom, 90, 100));
  Press(VK_PRIOR);
  // Page Up returns to position 0, not to the margin at -8, hence the 8 pixels.
  EXPECT_EQ(EditorMoved().y, -8);

  // The third press finds no further page, so page 3 stays and the view rests at its lower end, 8
  // pixels past the page.
  for (const int page : {2, 3, 3}) {
    Press(VK_NEXT, {VK_CONTROL});
    EXPECT_EQ(PageShown(), page);
  }
  EXPECT_EQ(VerticalPosition(), 1056 + 8 - Client().bottom);
}

// For as long as it lives, the system asks that a notch of the wheel turns a whole screen.
class WheelTurnsScreens {
 public:
  // The old setting is read before it is replaced, so that the destructor can put it back even
  // when a check fails. The frame must still exist at that point.
  explicit WheelTurnsScreens(HWND frame) : frame_(frame) {
    SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &lines_, 0);
    Set(WHEEL_PAGESCROLL);
  }
  ~WheelTurnsScreens() { Set(lines_); }

 private:
  // A frame in a page is no top-level window, so the browser passes the news on.
  void Set(UINT lines) const {
    SystemParametersInfo(SPI_SETWHEELSCROLLLINES, lines, nullptr, 0);
    SendMessage(frame_, WM_SETTINGCHANGE, SPI_SETWHEELSCROLLLINES, 0);
  }

  HWND frame_;
  UINT lines_ = 3;
};

TEST_F(ScrollingTest, AWheelThatTurnsScreensScrollsAsThePageKeysDo) {
  const WheelTurnsScreens screens(browser_->frame());
  TurnWheel(browser_->view(), {50, 50}, -1);
  EXPECT_EQ(VerticalPosition(), MulDiv(Client().bottom, 90, 100));
  TurnWheel(browser_->view(), {50, 50}, 1);
  EXPECT_EQ(EditorMoved().y, -8);
  EXPECT_EQ(PageShown(), 1);
}

TEST_F(ScrollingTest, ZoomGoesInStepsAndTheEditorFollows) {
  // Measures zoom by the editor's width. At about 192 pixels one pixel is roughly half a percent,
  // which the tolerance of 2 absorbs.
  const auto zoom = [&] { return MulDiv(PlaceOf(editor_).Width(), 100, home_.Width()); };
  // Each command starts from the zoom the previous one left, so the order matters; the last shows
  // that 200 is the limit.
  for (const auto& [command, percent] : {std::pair{ID_ZOOM_OUT, 75},
                                         {ID_ZOOM_IN, 85},
                                         {ID_ZOOM_150, 150},
                                         {ID_ZOOM_IN, 175},
                                         {ID_ZOOM_200, 200},
                                         {ID_ZOOM_IN, 200}}) {
    browser_->SendCommand(command);
    EXPECT_NEAR(zoom(), percent, 2);
  }
  TurnWheel(browser_->view(), {50, 50}, -1, {VK_CONTROL});
  EXPECT_NEAR(zoom(), 190, 2);
}

TEST_F(ScrollingTest, ThePageBarAndGoToPageTurnPagesAndHideTheEditor) {
  Click(PageBar(), {22, 10});
  EXPECT_EQ(PageShown(), 2);
  EXPECT_FALSE(IsWindowVisible(editor_));

  ExpectDialog([](HWND dialog) {
    EXPECT_EQ(GetWindowTextOf(GetDlgItem(dialog, IDC_PAGE_NUMBER)), "2");
    SetDlgItemText(dialog, IDC_PAGE_NUMBER, "4");
    // Expected before IDOK is sent, because SendMessage returns only once the command is handled.
    // The dialog stays open after the refusal and takes the 1 next.
    ExpectMessage("Page is outside form page range");
    SendMessage(dialog, WM_COMMAND, IDOK, 0);
    SetDlgItemText(dialog, IDC_PAGE_NUMBER, "1");
    PushButton(dialog, IDOK);
  });
  browser_->SendCommand(ID_GO_TO_PAGE);
  EXPECT_EQ(PageShown(), 1);
  EXPECT_TRUE(IsWindowVisible(editor_));
  EXPECT_EQ(PlaceOf(editor_), home_);
}

TEST_F(ScrollingTest, TabBringsTheNextFieldIntoView) {
  Press(VK_TAB);
  EXPECT_EQ(PageShown(), 3);
  const CRect editor = PlaceOf(GetFocus());
  // The intersection equals the editor only if it lies wholly inside the view, at least 20 pixels
  // from each edge.
  EXPECT_EQ(editor & Client().Inflated(-20, -20), editor);
  // Last is the final field, so Tab wraps round to the first one and the view returns to its
  // starting place.
  Press(VK_TAB);
  EXPECT_EQ(PageShown(), 1);
  EXPECT_EQ(PlaceOf(GetFocus()), home_);
}

}  // namespace
