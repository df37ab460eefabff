/*
 * Checks how draw contexts share one window's device context, convert between page and device
 * units, and combine clip regions. Contexts on the same window count themselves in a
 * SharedWindowDC, which has to outlive them. The other tests use an ObjectCanvas, where a device
 * pixel starts out as 15 logical units.
 */
#include "model/drawing/draw_context.h"

#include <gtest/gtest.h>

#include "model/objects/object_fixtures.h"
#include "support/test_window.h"

namespace {

TEST(DrawContext, SharesTheWindowsDeviceContextUntilTheLastOneGoes) {
  const TestWindow window;
  SharedWindowDC shared;
  {
    const DRAWCONTEXT outer(window.hwnd(), shared);
    {
      const DRAWCONTEXT inner(window.hwnd(), shared);
      EXPECT_EQ(&inner.GetDC(), &outer.GetDC());
      EXPECT_EQ(shared.use_count, 2);
    }
    EXPECT_EQ(WindowFromDC(outer.GetDC()), window.hwnd());
  }
  EXPECT_EQ(shared.use_count, 0);

  {
    const DRAWCONTEXT orphan(window.hwnd(), shared);
    DestroyWindow(window.hwnd());
  }
  EXPECT_EQ(shared.use_count, 1);
}

TEST(DrawContext, KnowsThePage) {
  ObjectCanvas canvas;
  DRAWCONTEXT& context = canvas.context;
  context.page_size = {12240, 15840};
  context.scroll_origin = {720, 1440};
  context.SetViewportOrg(8, 8);
  EXPECT_EQ(context.GetPageRect(), CRect(-720, -1440, 11520, 14400));
  // Points count in pixels from the page's corner, without scroll or viewport: 12240 / 15 = 816 is
  // still on the page, 817 is not.
  EXPECT_TRUE(context.IsPointOnPage({816, 1056}));
  EXPECT_FALSE(context.IsPointOnPage({817, 0}));
  EXPECT_FALSE(context.IsPointOnPage({-1, 0}));
  EXPECT_EQ(context.DeviceToLogicalExtent({2, 3}), CSize(30, 45));

  const CRect rect(734, 1454, 749, 1469);
  // Less the scroll origin, the left edge is 734 - 720 = 14, under one pixel. Snapping cuts that
  // to 0 and PageToDevice rounds it to 1, each plus the viewport's 8.
  EXPECT_EQ(context.SnapToDevice(rect), CRect(8, 8, 9, 9));
  EXPECT_EQ(context.PageToDevice(rect), CRect(9, 9, 10, 10));
}

TEST(DrawContext, CombinesClipRegions) {
  ObjectCanvas canvas;
  DRAWCONTEXT& context = canvas.context;
  const CRgn left(CreateRectRgn(0, 0, 20, 10));
  const CRgn right(CreateRectRgn(10, 0, 30, 10));
  const CRgn saved(CreateRectRgn(0, 0, 0, 0));
  EXPECT_FALSE(context.GetClipRegion(saved));
  // With no clip region yet there is nothing to subtract from, whereas RGN_OR can start one.
  EXPECT_FALSE(context.CombineClipRegion(left, RGN_DIFF));
  EXPECT_TRUE(context.CombineClipRegion(left, RGN_OR));
  EXPECT_TRUE(context.GetClipRegion(saved));
  EXPECT_TRUE(context.CombineClipRegion(right, RGN_DIFF));
  // Left without right is 10 pixels square, or 150 units.
  EXPECT_EQ(canvas.dc.GetClipBox(), CRect(0, 0, 150, 150));
  EXPECT_TRUE(context.SetClipRegion(saved));

  context.output_kind = OutputKind::Presentation;
  // For a presentation the clip stays as it was, 20 by 10 pixels.
  EXPECT_FALSE(context.SetClipRect({0, 0, 5, 5}));
  EXPECT_EQ(canvas.dc.GetClipBox(), CRect(0, 0, 300, 150));
}

}  // namespace
