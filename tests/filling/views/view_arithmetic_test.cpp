/*
 * Checks the whole-number arithmetic behind a scrolled page, the mouse wheel, the font size list
 * and the date stamp. Each test feeds small literal inputs to the real functions and compares
 * exact results. A PageAxis keeps its position between calls, so in the tests that scroll or
 * resize, each expected number holds only after the calls before it.
 */
#include <gmock/gmock.h>

#include "fielddata/types/dates/date_type.h"
#include "fielddata/types/text_type.h"
#include "filling/bars/font_lists.h"
#include "filling/views/date_stamp.h"
#include "filling/views/mouse_wheel.h"
#include "filling/views/page_axis.h"

namespace {

PageAxis Placed(const AxisMetrics& metrics) {
  PageAxis axis;
  axis.Place(metrics, 8, true);
  return axis;
}

TEST(PageAxis, SharesTheSpareRoomBetweenTheGaps) {
  const struct {
    int window, min_gap;
    bool centred;
    int near_gap, far_gap;
  } cases[] = {{500, 8, true, 8, 8},      {816, 8, true, 8, 8},     {1000, 8, true, 100, 100},
               {1001, 8, true, 100, 101}, {1000, 0, false, 0, 200}, {500, 0, false, 0, 0}};
  // The spare room is the window less the page, halved when centred, and an odd pixel goes to the
  // far gap: 1001 - 800 = 201 gives 100 and 101. Neither gap falls below min_gap, even when the
  // page is larger than the window.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window);
    const AxisMetrics metrics{.page = 800, .window = c.window};
    PageAxis axis;
    axis.Place(metrics, c.min_gap, c.centred);
    EXPECT_EQ(axis.viewport_origin(), c.near_gap);
    EXPECT_EQ(axis.Position(metrics), -c.near_gap);
    EXPECT_EQ(axis.MinPosition(), -c.near_gap);
    EXPECT_EQ(axis.MaxPosition(metrics), 800 + c.far_gap);
  }
}

TEST(PageAxis, LeavesHomeByTheGapAsWellAndSnapsBackToIt) {
  const AxisMetrics metrics{.page = 800, .window = 500};
  PageAxis axis = Placed(metrics);
  // ScrollBy returns how far the page moves, the opposite of the change in position. Home is -8,
  // so a scroll of 100 ends at 100 and moves the page by -108. The furthest position is 808 - 500
  // = 308, and one step back from 0 snaps to -8.
  EXPECT_EQ(axis.ScrollBy(metrics, 100), -108);
  EXPECT_EQ(axis.scroll_origin(), 1500);
  EXPECT_EQ(axis.ScrollBy(metrics, 5000), -208);  // Up to the far gap.
  EXPECT_EQ(axis.ScrollBy(metrics, -308), 308);
  EXPECT_EQ(axis.viewport_origin(), 0);
  EXPECT_EQ(axis.ScrollBy(metrics, -1), 8);
  EXPECT_EQ(axis.ScrollBy(metrics, -1), 0);

  const AxisMetrics roomy{.page = 800, .window = 1000};
  EXPECT_EQ(Placed(roomy).ScrollBy(roomy, 100), 0);
}

TEST(PageAxis, AGrowingWindowPullsAScrolledPageBack) {
  AxisMetrics metrics{.page = 800, .window = 500};
  PageAxis axis = Placed(metrics);
  axis.ScrollBy(metrics, 300);
  // Each window inherits the position left by the one before. At 400 the page can stay at 300; at
  // 700 the limit is 808 - 700 = 108, and at 1000 only the centred -100 is left.
  for (const auto& [window, position] : {std::pair{400, 300}, {700, 108}, {810, -2}, {1000, -100}}) {
    metrics.window = window;
    axis.Place(metrics, 8, true);
    EXPECT_EQ(axis.Position(metrics), position) << window;
  }
}

TEST(PageAxis, BringsAnObjectIntoViewWithAMargin) {
  const CRect visible(0, 0, 400, 300);
  EXPECT_EQ(DistanceIntoView({0, 0, 400, 300}, visible), CSize(0, 0));
  // The margin is 24: -10 - 24 = -34, and 320 + 24 - 300 = 44. An object already in view asks for
  // no movement, even when it touches the edges.
  EXPECT_EQ(DistanceIntoView({-10, 100, 50, 120}, visible), CSize(-34, 0));
  EXPECT_EQ(DistanceIntoView({100, 290, 150, 320}, visible), CSize(0, 44));
  EXPECT_EQ(DistanceIntoView({100, 100, 480, 120}, visible), CSize(76, 0));  // Too wide: its left edge shows.
}

TEST(MouseWheel, AFineWheelStillMoves) {
  EXPECT_EQ(ScaleWheelDelta(120, -600, 15), -600);
  // A delta of -1 is worth only 600 / 120 = 5, which is raised to the minimum of 15 with its
  // direction kept. A distance of zero stays zero.
  EXPECT_EQ(ScaleWheelDelta(-1, -600, 15), 15);
  EXPECT_EQ(ScaleWheelDelta(5, 10, 1), 1);
  EXPECT_EQ(ScaleWheelDelta(120, 0, 15), 0);
}

TEST(FontSizeList, TheNearestSizeIsAlwaysAListedOne) {
  const FONTSIZELIST list{.sizes = {10, 14, 24}};
  EXPECT_EQ(list.NearestTo(4), 10);
  // 12 is equally far from 10 and 14, and the larger size wins.
  EXPECT_EQ(list.NearestTo(12), 14);
  EXPECT_EQ(list.NearestTo(72), 24);
}

TEST(DateStamp, SuitsTheField) {
  SYSTEMTIME now{1997, 12, 0, 31, 14, 5, 9, 0};
  DATEDATATYPE day_first;
  day_first.SetMask("d mmm yy");
  EXPECT_EQ(MakeDateStamp(now, TEXTDATATYPE()), "12/31/97 14:05:09");
  EXPECT_EQ(MakeDateStamp(now, day_first), "31/12/97");
  now.wYear = 2026;
  EXPECT_EQ(MakeDateStamp(now, TEXTDATATYPE()), "12/31/26 14:05:09");
  // Reading the stamp back must give 2026, so the century has to survive the trip through text.
  EXPECT_EQ(day_first.ParseDate(MakeDateStamp(now, day_first)), MakeDateSerial(31, 12, 2026));
}

}  // namespace
