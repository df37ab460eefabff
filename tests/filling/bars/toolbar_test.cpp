/*
 * Tests the standard toolbar and the status bar together in one recording frame. Mouse input goes
 * to the toolbar, and the outcome is read from button states, recorded commands, status pane text
 * and counted pixels. Tests that change the disabled set or the settings must go through an idle
 * update before they look. System-wide values, such as colours and the double-click time, are put
 * back by scope guards.
 */
#include <commctrl.h>

#include "browser/picture.h"
#include "filling/bars/bar_test.h"
#include "filling/bars/standard_toolbar.h"
#include "filling/bars/status_bar.h"
#include "support/leaks.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ToolbarTest : public BarTest {
 protected:
  ToolbarTest() {
    status_.Create(frame_);
    status_.SetIndicators();
    bar_.Create(frame_);
    frame_.DockControlBar(bar_);
    Idle();
  }

  // Sends one half of a click, so a test can look at the bar between press and release.
  void Mouse(UINT command, DWORD flags) {
    QueueMouse(bar_.hwnd(), MiddleOf(bar_, command), flags);
    PumpFor(30);
  }

  CComboBox zoom_box() const { return CComboBox(GetDlgItem(bar_.hwnd(), ID_ZOOM_BOX)); }

  QLStatusBar status_;
  STDTOOLBAR bar_;
};

TEST_F(ToolbarTest, TheStandardSetHasItsCaptionsAndPictures) {
  std::string items;
  for (int index = 0; index < bar_.GetCount(); ++index) {
    const TOOLBUTTON& item = bar_.GetItem(index);
    // Writes the bar as text: a label in angle brackets for a button, a bar for a separator with a
    // line, an underscore for a plain gap.
    items += item.IsSeparator() ? (item.divider ? "|" : "_") : "<" + item.label + ">";
    const ButtonImages& images = item.images;
    for (const UINT id : {images.large_colour, images.small_colour, images.large_mono, images.small_mono}) {
      // A button must have all four bitmaps in the resources and a separator none of them.
      EXPECT_EQ(!FindResource(nullptr, MAKEINTRESOURCE(id), RT_BITMAP), item.IsSeparator()) << id;
    }
  }
  EXPECT_EQ(items, "<Open><Save><Clear>|<Print><Preview>|<Cut><Copy><Paste>|<Send><Import Mail Message>__");
  EXPECT_EQ(STDTOOLBAR::GetCommandImages(ID_TOOLBARS).small_colour, kSaveImages.small_colour);
  // The last valid index is one less than the count, -1 lies before the start, and the last
  // command is not on the bar. All three calls are refused.
  EXPECT_FALSE(bar_.RemoveItem(bar_.GetCount()));
  EXPECT_FALSE(bar_.InsertButton(-1, ID_FILE_NEW));
  EXPECT_FALSE(bar_.SetButtonText(ID_FILE_NEW, "New"));
}

TEST_F(ToolbarTest, OnlyAClickThatStaysOnAnEnabledButtonSendsItsCommand) {
  bar_.SetCheckable(ID_FILE_SAVE, true);
  frame_.disabled = {ID_EDIT_CUT};
  Idle();
  Click(bar_.hwnd(), MiddleOf(bar_, ID_EDIT_CUT));
  // Index 3 is the separator after Open, Save and Clear.
  Click(bar_.hwnd(), bar_.GetItemRect(3).CenterPoint());
  // Pressed on Save but released on Copy, which cancels the press and leaves the check state
  // alone.
  Drag(bar_.hwnd(), MiddleOf(bar_, ID_FILE_SAVE), MiddleOf(bar_, ID_EDIT_COPY));
  EXPECT_THAT(frame_.commands, IsEmpty());
  EXPECT_FALSE(ButtonOf(bar_, ID_FILE_SAVE).checked);

  Click(bar_.hwnd(), MiddleOf(bar_, ID_FILE_SAVE));
  EXPECT_TRUE(ButtonOf(bar_, ID_FILE_SAVE).checked);
  EXPECT_THAT(frame_.commands, ElementsAre(ID_FILE_SAVE));
}

// A double click that printed twice, or switched a checkable button on and off again, would surprise everyone.
TEST_F(ToolbarTest, ADoubleClickOnAButtonIsOnePress) {
  bar_.SetCheckable(ID_FILE_SAVE, true);
  DoubleClick(bar_.hwnd(), MiddleOf(bar_, ID_FILE_SAVE));
  DoubleClick(bar_.hwnd(), MiddleOf(bar_, ID_EDIT_COPY));
  EXPECT_THAT(frame_.commands, ElementsAre(ID_FILE_SAVE, ID_EDIT_COPY));
  EXPECT_TRUE(ButtonOf(bar_, ID_FILE_SAVE).checked);
  EXPECT_FALSE(ButtonOf(bar_, ID_EDIT_COPY).pressed);
}

TEST_F(ToolbarTest, APressThatLosesTheMouseIsShownReleased) {
  Mouse(ID_FILE_SAVE, MOUSEEVENTF_LEFTDOWN);
  EXPECT_TRUE(ButtonOf(bar_, ID_FILE_SAVE).pressed);
  EXPECT_EQ(status_.GetPaneText(0), "Save the current data");
  // Another window takes the mouse in the middle of a press. The bar has to drop the pressed look
  // and the hint at once, since the release may never reach it.
  SetCapture(pane_.hwnd());
  EXPECT_FALSE(ButtonOf(bar_, ID_FILE_SAVE).pressed);
  EXPECT_EQ(status_.GetPaneText(0), "Ready");
  ReleaseCapture();
  // This release has no press left to complete, so no command follows.
  Mouse(ID_FILE_SAVE, MOUSEEVENTF_LEFTUP);
  EXPECT_THAT(frame_.commands, IsEmpty());
}

TEST_F(ToolbarTest, AButtonUnderTheMouseLightsUpAndExplainsItself) {
  // A tip comes and goes by the double-click time, which the tests keep too short to see it.
  const ScopeExit restore([time = GetDoubleClickTime()] { SetDoubleClickTime(time); });
  SetDoubleClickTime(100);
  const auto tip_text = [] {
    const HWND tip = FindWindow(TOOLTIPS_CLASS, nullptr);
    char text[1024] = "";
    TOOLINFO tool{};
    // The size of the first version of the structure is accepted by older common controls as well.
    tool.cbSize = TTTOOLINFO_V1_SIZE;
    tool.lpszText = text;
    // With no visible tip the buffer stays empty, so a hidden tip and a missing one both read as
    // "".
    if (IsWindowVisible(tip)) SendMessage(tip, TTM_GETCURRENTTOOL, 0, reinterpret_cast<LPARAM>(&tool));
    return std::string(text);
  };
  MoveMouse(bar_.hwnd(), MiddleOf(bar_, ID_FILE_SAVE));
  EXPECT_TRUE(PumpUntil([&] { return tip_text() == "Save"; }, 5));
  MoveMouse(bar_.hwnd(), MiddleOf(bar_, ID_CLEAR_VALUES));
  EXPECT_FALSE(ButtonOf(bar_, ID_FILE_SAVE).hot);
  EXPECT_TRUE(ButtonOf(bar_, ID_CLEAR_VALUES).hot);
  EXPECT_EQ(status_.GetPaneText(0), "Clear field values");
  EXPECT_TRUE(PumpUntil([&] { return tip_text() == "Clear values"; }, 5));

  MoveMouse(pane_.hwnd(), {50, 50});
  EXPECT_FALSE(ButtonOf(bar_, ID_CLEAR_VALUES).hot);
  // A bar that kept the capture after the mouse left would take clicks meant for other windows.
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(tip_text(), "");
  EXPECT_EQ(status_.GetPaneText(0), "Ready");
}

TEST_F(ToolbarTest, TheLookFollowsTheSettingsAndTheCommandState) {
  constexpr COLORREF kDiskBlue = RGB(0x2F, 0x74, 0xD0);
  // Applies the settings, lays out the frame and updates the states before counting, so a test
  // just changes a setting and calls this again. Rows above from_row are skipped, which separates
  // the label from the picture.
  const auto count = [&](COLORREF colour, int from_row = 0) {
    bar_.ApplySettings();
    frame_.RecalcLayout();
    Idle();
    CRect area = RectOf(bar_, ID_FILE_SAVE);
    area.top += from_row;
    return Picture::Of(bar_.hwnd()).Count(colour, area);
  };
  // Keeps the mouse off the bar, because a lit button would be drawn differently.
  MoveMouse(pane_.hwnd(), {50, 50});
  const int small_blue = count(kDiskBlue);
  EXPECT_GT(small_blue, 0);

  settings_.large_buttons = true;
  EXPECT_GT(count(kDiskBlue), small_blue);
  EXPECT_EQ(RectOf(bar_, ID_FILE_SAVE).Size(), CSize(56, 46));
  // The button is 46 high, so 16 rows of 56 pixels remain below row 30. If all of them had the
  // face colour, nothing would be written there.
  EXPECT_LT(count(GetSysColor(COLOR_BTNFACE), 30), 56 * 16) << "The label is missing.";
  settings_.button_text = false;
  // Without text the strip below row 28 is plain: 32 pixels wide and 4 high, 128 in all.
  EXPECT_EQ(count(GetSysColor(COLOR_BTNFACE), 28), 32 * 4);

  frame_.disabled = {ID_FILE_SAVE};
  EXPECT_EQ(count(kDiskBlue), 0);
  EXPECT_GT(count(GetSysColor(COLOR_BTNSHADOW)), 0);
  frame_.disabled = {};
  settings_.color_buttons = false;
  EXPECT_EQ(count(kDiskBlue), 0);
  EXPECT_GT(count(GetSysColor(COLOR_BTNTEXT)), 0);
}

TEST_F(ToolbarTest, PicturesTakeOnNewSystemColours) {
  constexpr int kFace = COLOR_BTNFACE;
  const COLORREF old_face = GetSysColor(kFace), new_face = RGB(200, 220, 200);
  // System colours belong to the whole desktop, so the guard is in place before they change.
  const ScopeExit restore([&] { SetSysColors(1, &kFace, &old_face); });
  SetSysColors(1, &kFace, &new_face);
  Idle();
  const Picture shown = Picture::Of(bar_.hwnd());
  EXPECT_GT(shown.Count(new_face, RectOf(bar_, ID_EDIT_CUT)), 0);
  // A picture still holding the old face colour would show as a patch on the new background.
  EXPECT_EQ(shown.Count(old_face, RectOf(bar_, ID_EDIT_CUT)), 0);
}

TEST_F(ToolbarTest, ATypedZoomIsBroughtIntoRangeAndListedOnce) {
  EXPECT_EQ(bar_.GetZoom(), 100);
  // Text that is no number ends at the lower limit of 10, as 5 does, and 500 ends at the upper
  // limit of 200. Entering 60 twice checks that the list does not gain it twice.
  const std::pair<const char*, int> cases[] = {{"abc", 10}, {"500", 200}, {"5", 10}, {"60", 60}, {"60", 60}};
  for (const auto& [typed, percent] : cases) {
    SetFocus(zoom_box().hwnd());
    // Selects the whole text, so that typing replaces it.
    SendMessage(zoom_box().hwnd(), CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
    Type(std::string(typed) + '\n');
    EXPECT_EQ(GetFocus(), frame_.hwnd());
    EXPECT_EQ(bar_.GetZoom(), percent) << typed;
    EXPECT_EQ(GetWindowTextOf(zoom_box().hwnd()), std::to_string(percent) + '%');
  }
  bar_.ShowZoom(20);
  EXPECT_EQ(bar_.GetZoom(), 20);
  EXPECT_EQ(zoom_box().GetCount(), 13);
}

TEST_F(ToolbarTest, TheShortSetShowsAZoomBoxThatCannotBeUsed) {
  STDTOOLBAR bar;
  ASSERT_TRUE(bar.Create(frame_, true));
  EXPECT_EQ(bar.GetCount(), 7);
  EXPECT_EQ(GetWindowLong(GetDlgItem(bar.hwnd(), ID_ZOOM_BOX), GWL_STYLE) & (WS_VISIBLE | WS_DISABLED),
            WS_VISIBLE | WS_DISABLED);
}

TEST_F(ToolbarTest, TheStatusBarShowsWhatTheUpdateHandlersSay) {
  const int pane = status_.IndexOfIndicator(ID_INDICATOR_PAGE);
  EXPECT_EQ(status_.GetPaneText(pane), "Page 2 of 3");
  // The frame still sets the page text after disabling the indicator, so the status bar itself has
  // to leave the pane blank.
  frame_.disabled = {ID_INDICATOR_PAGE};
  Idle();
  EXPECT_EQ(status_.GetPaneText(pane), "");
  EXPECT_EQ(status_.IndexOfIndicator(ID_INDICATOR_SIZE), 0);
}

TEST_F(ToolbarTest, BarsLeaveNothingBehind) {
  const auto use_a_bar = [&] {
    STDTOOLBAR bar;
    bar.Create(frame_);
    // The bar is destroyed while it floats, so the window around it has to go as well.
    frame_.FloatControlBar(bar, {100, 200}, CBRS_ALIGN_TOP);
    MoveMouse(bar.hwnd(), MiddleOf(bar, ID_FILE_SAVE));
  };
  // A first use creates whatever the system or the library keeps for later, so the counts taken
  // afterwards are a steady base.
  use_a_bar();
  const int windows = CountWindows(), objects = CountGdiObjects();
  for (int round = 0; round < 30; ++round) use_a_bar();
  EXPECT_EQ(CountWindows(), windows);
  EXPECT_LE(CountGdiObjects(), objects + kGdiObjectsOfTheSystem);
}

}  // namespace
