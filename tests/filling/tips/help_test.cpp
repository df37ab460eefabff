/*
 * Tests which help context an id leads to, where a field's help popup is placed, and what closes
 * it. Placement is plain arithmetic on sizes and needs no window. The popup tests open real
 * windows over an editor and see from the watched handle whether the popup still exists.
 */
#include <gmock/gmock.h>

#include "browser/picture.h"
#include "host/application/help_topics.h"
#include "model/objects/field/help_popup.h"
#include "support/test_window.h"

namespace {

TEST(HelpTopics, MapIdsToContexts) {
  // The result 1 is given for 2171 without an added base and for 0. Different ids can share a
  // context, as the two that give 78 do.
  const std::pair<DWORD, DWORD> cases[] = {{32930, 78}, {0x10000 + 57601, 78}, {0x20000 + 2170, 305},
                                           {2171, 1},   {32936, 1007},         {0, 1}};
  for (const auto& [id, context] : cases) EXPECT_EQ(MapHelpContext(id), context) << id;
}

TEST(HelpPopupPlace, IsBelowTheFieldUnlessTheScreenEnds) {
  const auto corner = [](const CRect& field) {
    return CFieldHelpPopup::Place({200, 100}, field, {800, 600}).TopLeft();
  };
  // The popup is centred on the field, 400 - 100 = 300, and starts 8 below it.
  EXPECT_EQ(corner({300, 100, 500, 120}), CPoint(300, 128));
  // Centred, it would start at 645, so it is held at 800 - 200 - 8 = 592. Below the field it would
  // end at 628, so it goes above: 500 - 8 - 100 = 392.
  EXPECT_EQ(corner({700, 500, 790, 520}), CPoint(592, 392));
  EXPECT_EQ(corner({0, 100, 40, 120}), CPoint(8, 128));
}

TEST(HelpPopupPlace, StaysOnTheScreenWhenItFitsNeitherBelowNorAbove) {
  const CRect field{300, 250, 500, 270};
  const auto top = [&](int height) { return CFieldHelpPopup::Place({200, height}, field, {800, 600}).top; };
  EXPECT_EQ(top(300), 278);
  // From 278 it would end at 608, and above the field it would start at -88, so it moves to 8 from
  // the top.
  EXPECT_EQ(top(330), 8);
  EXPECT_EQ(top(590), 8);
  // 8 + 596 would pass 600, so the upper gap shrinks to 4.
  EXPECT_EQ(top(596), 4);  // Its bottom at the screen's.
  EXPECT_EQ(top(900), 0);  // Where its text begins.
}

class HelpPopup : public testing::Test {
 protected:
  HelpPopup() { editor_.Create(nullptr, nullptr, WS_VISIBLE, {100, 100, 300, 120}, parent_.hwnd(), 1); }

  Watched<CFieldHelpPopup> Show(const std::string& text) {
    const Watched popup(CFieldHelpPopup::Show(editor_.hwnd(), text, editor_.GetWindowRect()));
    // Messages are pumped so that the popup has settled before a test looks at it or clicks.
    PumpMessages();
    return popup;
  }

  TestWindow parent_;
  CWnd editor_;
};

TEST_F(HelpPopup, WrapsItsTextAndClosesOnAClickOutsideItsBody) {
  std::string text;
  for (int count = 0; count < 30; ++count) text += "some help ";
  const Watched popup = Show(text);
  ASSERT_TRUE(popup);
  const CRect client = popup->GetClientRect();
  // The 300 characters would be wider than this limit of 430 pixels on a single line.
  EXPECT_LE(client.Width(), 4 * 96 + 46);
  EXPECT_EQ(Picture::Of(popup->hwnd()).At(10, 10), RGB(0, 255, 255));

  Click(popup->hwnd(), {10, 10});
  ASSERT_TRUE(popup);
  // This point is still in the client area, but outside the body, and so counts as a click
  // elsewhere.
  Click(popup->hwnd(), {client.right - 3, 20});
  EXPECT_FALSE(popup);
}

TEST_F(HelpPopup, GivesTheFocusBackWhenAKeyClosesIt) {
  for (const WORD key : {VK_ESCAPE, VK_RETURN}) {
    const Watched popup = Show("Help");
    Press(key);
    EXPECT_FALSE(popup);
    EXPECT_EQ(GetFocus(), editor_.hwnd());
  }
}

TEST_F(HelpPopup, ClosesWhenTheMouseIsTakenFromIt) {
  const Watched popup = Show("Help");
  popup->SendMessage(WM_CANCELMODE);
  PumpMessages();
  EXPECT_FALSE(popup);
}

TEST_F(HelpPopup, GoesWithItsEditor) {
  // Empty text opens no popup at all.
  EXPECT_FALSE(Show(""));
  const Watched popup = Show("Help");
  editor_.DestroyWindow();
  // No messages are pumped here: the popup must be gone, and the mouse released, as soon as the
  // editor is destroyed.
  EXPECT_FALSE(popup);
  EXPECT_EQ(GetCapture(), nullptr);
}

}  // namespace
