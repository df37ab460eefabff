/*
 * Compares the fallbacks for functions that older systems lack with what the system itself
 * answers. The window and monitor tests ask once normally and again while a LaterFunctionsMissing
 * object lives, and expect the same answer. Blending is the exception: its fallback draws a
 * checkered pattern for a partial opacity, so that result has its own expectations.
 */
#include "framework/windows/later_functions.h"

#include <gmock/gmock.h>

#include <vector>

#include "framework/gdi/gdi_objects.h"
#include "support/test_window.h"

namespace {

HWND MakeWindow(DWORD style, HWND parent) {
  return CreateWindowEx(0, "STATIC", "", style | WS_VISIBLE, 0, 0, 40, 40, parent, nullptr, nullptr, nullptr);
}

TEST(LaterFunctions, TheFallbacksFindTheSameWindowsAsTheSystem) {
  const TestWindow frame;
  const HWND child = MakeWindow(WS_CHILD, frame.hwnd());
  const HWND grandchild = MakeWindow(WS_CHILD, child);
  const HWND owned = MakeWindow(WS_POPUP, frame.hwnd());  // GetParent names the owner; the parent is the desktop.
  const HWND owned_child = MakeWindow(WS_CHILD, owned);
  const HWND gone = MakeWindow(WS_POPUP, nullptr);
  DestroyWindow(gone);

  for (const HWND window : {frame.hwnd(), child, grandchild, owned, owned_child, GetDesktopWindow(), gone}) {
    const HWND parent = GetParentWindow(window);
    const HWND root = GetRootWindow(window);
    // Declared inside the loop, so the functions are back before the next window's reference
    // answers are taken.
    const LaterFunctionsMissing as_on_windows_95;
    EXPECT_EQ(GetParentWindow(window), parent) << window;
    EXPECT_EQ(GetRootWindow(window), root) << window;
  }
  // The root is found through parents, not owners: it stops at the popup and does not go on to the
  // frame that owns it.
  EXPECT_EQ(GetRootWindow(owned_child), owned);
  EXPECT_EQ(GetParentWindow(owned), GetDesktopWindow());
  DestroyWindow(owned);
}

TEST(LaterFunctions, TheFallbackFindsTheScreen) {
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  // The points lie just inside and just outside each edge. Those outside may still be on a second
  // monitor, so the answers are compared, not fixed.
  for (const CPoint point : {CPoint(0, 0), CPoint(width / 2, height / 2), CPoint(width - 1, height - 1), CPoint(-1, 10),
                             CPoint(10, -1), CPoint(width, 10), CPoint(10, height)}) {
    const bool on_a_monitor = LiesOnAMonitor(point);
    const LaterFunctionsMissing as_on_windows_95;
    EXPECT_EQ(LiesOnAMonitor(point), on_a_monitor) << point.x << ", " << point.y;
  }
}

// The colours of a 16 by 16 picture drawn over red, blue in the source.
std::vector<COLORREF> Blended(BYTE opacity) {
  const HDC screen = GetDC(nullptr);
  const UniqueDC target(CreateCompatibleDC(screen));
  const UniqueDC source(CreateCompatibleDC(screen));
  // Made from the screen's context, as a new memory context holds a monochrome bitmap and would
  // give one without colours.
  const CBitmap target_bitmap(CreateCompatibleBitmap(screen, 16, 16));
  const CBitmap source_bitmap(CreateCompatibleBitmap(screen, 16, 16));
  ReleaseDC(nullptr, screen);
  // Destroyed before the bitmaps and contexts declared above, so each bitmap is deselected before
  // it is deleted.
  const SelectScope target_selected(target, target_bitmap);
  const SelectScope source_selected(source, source_bitmap);
  const CRect whole(0, 0, 16, 16);
  const CBrush red(CreateSolidBrush(RGB(255, 0, 0)));
  const CBrush blue(CreateSolidBrush(RGB(0, 0, 255)));
  FillRect(target, &whole, red);
  FillRect(source, &whole, blue);

  BlendPicture(target, {}, {16, 16}, source, opacity);
  std::vector<COLORREF> colours;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) colours.push_back(GetPixel(target, x, y));
  }
  return colours;
}

TEST(LaterFunctions, TheFallbackDrawsAPictureWholeOrCheckered) {
  using testing::Each;
  EXPECT_THAT(Blended(255), Each(RGB(0, 0, 255)));
  // An opacity of 70 out of 255 leaves 255 - 70 = 185 of the red.
  EXPECT_THAT(Blended(70), Each(RGB(185, 0, 70)));

  const LaterFunctionsMissing as_on_windows_95;
  EXPECT_THAT(Blended(255), Each(RGB(0, 0, 255)));
  const std::vector<COLORREF> dithered = Blended(70);
  EXPECT_THAT(dithered, Each(testing::AnyOf(RGB(255, 0, 0), RGB(0, 0, 255))));
  // Half of the 256 pixels are blue. Index 16 starts the second row, and its red under a blue
  // pixel tells a checkered pattern from upright stripes.
  EXPECT_EQ(std::count(dithered.begin(), dithered.end(), RGB(0, 0, 255)), 128);
  EXPECT_EQ(dithered[0], RGB(0, 0, 255));
  EXPECT_EQ(dithered[1], RGB(255, 0, 0));
  EXPECT_EQ(dithered[16], RGB(255, 0, 0));
}

}  // namespace
