/*
 * Paints a real button in a test window and compares pictures of it raised, latched and disabled.
 */
#include "framework/windows/icon_button.h"

#include <gtest/gtest.h>

#include "browser/picture.h"
#include "support/test_window.h"

namespace {

TEST(IconButtonTest, LatchingSinksTheButtonAndItsCaption) {
  constexpr COLORREF kRed = RGB(255, 0, 0);
  TestWindow parent;
  CIconButton button;
  button.SetCaption("|||", kRed);
  ASSERT_TRUE(button.Create(WS_VISIBLE, {10, 10, 130, 60}, parent.hwnd(), 1));
  // The messages are pumped before the picture is taken, or it would show the button as it was
  // before the change.
  const auto shown = [&] {
    button.Invalidate();
    PumpMessages();
    return Picture::Of(button.hwnd());
  };

  const Picture raised = shown();
  button.SetLatched(true);
  const Picture sunken = shown();
  EXPECT_EQ(raised.At(0, 20), GetSysColor(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(sunken.At(1, 20), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_GT(raised.Count(kRed, {32, 5, 115, 45}), 0);
  // Latched, the caption moves one pixel right and one down.
  for (int x = 32; x < 110; ++x) EXPECT_EQ(sunken.At(x + 1, 26), raised.At(x, 25)) << x;

  // Only a button that has an icon for it looks disabled.
  button.EnableWindow(false);
  EXPECT_TRUE(shown() == sunken);
  button.SetIcons(0, 1);
  EXPECT_EQ(shown().Count(kRed, {32, 5, 115, 45}), 0);
}

}  // namespace
