/*
 * Draws frames, lines, shades and shadows into a picture in memory and compares pixels, mostly as
 * runs of one colour along a row or column. Coordinates are in units of which 15 make a pixel,
 * except where a test changes the scale. The last tests draw a mixture of everything, to show that
 * repainting in pieces gives the same picture and that the device context is left as it was found.
 */
#include <gtest/gtest.h>

#include <climits>

#include "framework/base/scope.h"
#include "model/attributes/dashes.h"
#include "model/objects/object_fixtures.h"
#include "model/system/user_settings.h"
#include "support/leaks.h"

namespace {

using Stretches = std::vector<Stretch>;

constexpr CRect kBox(1500, 1500, 4500, 3000);  // Pixels (100, 100) to (300, 200).

// The runs of a colour on a line of pixels.
Stretches FindRuns(const Picture& picture, CPoint start, CSize step, COLORREF colour) {
  // A run is half open: pixels 98 to 101 give {98, 102}. The walk ends at the first point outside
  // the picture, for which At must answer CLR_INVALID.
  Stretches runs;
  for (int i = 0; picture.At(start.x, start.y) != CLR_INVALID; ++i, start = start + step) {
    if (picture.At(start.x, start.y) != colour) continue;
    if (runs.empty() || runs.back().end != i) runs.push_back({i, i});
    ++runs.back().end;
  }
  return runs;
}

Stretches Row(const ObjectCanvas& canvas, int y, COLORREF colour = kBlack) {
  return FindRuns(canvas.picture, {0, y}, {1, 0}, colour);
}

Stretches Column(const ObjectCanvas& canvas, int x, COLORREF colour = kBlack) {
  return FindRuns(canvas.picture, {x, 0}, {0, 1}, colour);
}

BORDER MakeFrame(uint16_t width, uint16_t lines = 1, LineStyle style = LineStyle::Solid, bool round = false) {
  BORDER frame = FrameOfWidth(width);
  frame.SetLineCount(lines);
  frame.SetStyle(style);
  frame.SetRoundedFlag(round);
  frame.SetRounded(round);
  return frame;
}

TEST(FrameDrawing, CoversExactPixels) {
  // 60 units are 4 pixels. A Box is centred on the edge at 100, giving 98 to 102, and a Cell lies
  // inside it, giving 100 to 104. Widths round down but not below one pixel, so 5 and 29 both give
  // one. Two strokes need 3 pixels: 44 units are only 2 and show as one stroke, while 45 show a
  // stroke, a gap and a stroke. Seven lines are drawn as two.
  const struct {
    BORDER frame;
    Figure figure;
    Stretches row;
  } cases[] = {
      {MakeFrame(60), Figure::Box, {{98, 102}, {298, 302}}},
      {MakeFrame(60), Figure::Cell, {{100, 104}, {296, 300}}},
      {MakeFrame(5), Figure::Box, {{100, 101}, {300, 301}}},
      {MakeFrame(29), Figure::Box, {{100, 101}, {300, 301}}},
      {MakeFrame(44, 2), Figure::Box, {{99, 101}, {299, 301}}},
      {MakeFrame(45, 2), Figure::Box, {{99, 100}, {101, 102}, {299, 300}, {301, 302}}},
      {MakeFrame(90, 7), Figure::Box, {{98, 100}, {101, 103}, {298, 300}, {301, 303}}},
      {MakeFrame(0), Figure::Box, {}},
      {MakeFrame(60, 0), Figure::Box, {}},
  };
  for (const auto& [frame, figure, row] : cases) {
    ObjectCanvas canvas;
    frame.Draw(canvas.context, kBox, figure);
    EXPECT_EQ(Row(canvas, 150), row) << frame.GetWidth() << " x " << frame.GetLineCount();
  }
}

TEST(FrameDrawing, FollowsScrollingAndReportsItsEdges) {
  ObjectCanvas canvas;
  canvas.context.scroll_origin = {750, 300};
  canvas.context.SetViewportOrg(8, 8);
  const BORDER frame = MakeFrame(60);
  frame.Draw(canvas.context, kBox, Figure::Box);
  // The top edge at pixel 100 moves up 20 for the scrolling of 300 units and down 8 for the
  // viewport, to 88, and the 4 pixels lie around that.
  EXPECT_EQ(Column(canvas, 150), (Stretches{{86, 90}, {186, 190}}));
  EXPECT_EQ(frame.GetLineRect(canvas.context, kBox), kBox.Inflated(30, 30));
  EXPECT_EQ(frame.GetInnerRect(canvas.context, kBox), kBox.Inflated(-30, -30));
  // The frame is wider than this box of one pixel, so the inner rectangle must come out empty and
  // not inside out.
  EXPECT_EQ(frame.GetInnerRect(canvas.context, {1500, 1500, 1515, 1515}).Size(), CSize());
  EXPECT_EQ(MakeFrame(0).GetLineRect(canvas.context, {1, 2, 3, 4}), CRect(1, 2, 3, 4));
}

TEST(FrameDrawing, ThinDoubleFrameKeepsBothStrokesOnAPrinter) {
  ObjectCanvas canvas;
  // At 300 pixels to 1440 units a pixel is 4.8 units, so 480 falls on pixel 100 and 1440 on 300.
  canvas.context.SetViewportExt(300, 300);
  MakeFrame(20, 2).Draw(canvas.context, {480, 480, 1440, 1200}, Figure::Box);
  EXPECT_EQ(Row(canvas, 150), (Stretches{{98, 99}, {102, 103}, {298, 299}, {302, 303}}));
  MakeFrame(20, 2, LineStyle::Dashed).Draw(canvas.context, {480, 480, 1440, 1200}, Figure::Box);
}

TEST(Dashes, AreCentredAndEndOnADash) {
  // With thickness 2 a dash is 6 long and a gap 4, so a length of 16 fits exactly. At 19 the 3
  // left over go to the outer dashes, 1 to the first and 2 to the last. At 10 the gap keeps its 4
  // and the dashes shrink to 3 each. A line too short for a gap is one dash.
  const struct {
    LineStyle style;
    int length;
    int thickness;
    Stretches dashes;
  } cases[] = {
      {LineStyle::Solid, 10, 2, {{0, 10}}},
      {LineStyle::Dashed, 16, 2, {{0, 6}, {10, 16}}},
      {LineStyle::Dashed, 19, 2, {{0, 7}, {11, 19}}},
      {LineStyle::Dashed, 10, 2, {{0, 3}, {7, 10}}},
      {LineStyle::Dashed, 2, 4, {{0, 2}}},
      {LineStyle::Dotted, 7, 1, {{0, 1}, {3, 4}, {6, 7}}},
      {LineStyle::DashDot, 11, 1, {{0, 3}, {5, 6}, {8, 11}}},
      {LineStyle::DashDotDot, 14, 1, {{0, 3}, {5, 6}, {8, 9}, {11, 14}}},
  };
  for (const auto& [style, length, thickness, dashes] : cases) {
    EXPECT_EQ(LayOutDashes(style, length, thickness, {-5, 100}), dashes) << length;
  }
  // Only the dashes within the given range are answered, and they are cut to it: the dash from
  // 50,000,000 to 50,000,003 begins here at 50,000,001.
  EXPECT_EQ(LayOutDashes(LineStyle::Dashed, 100'000'003, 1, {50'000'001, 50'000'007}),
            (Stretches{{50'000'001, 50'000'003}, {50'000'005, 50'000'007}}));
}

TEST(LineDrawing, StraightStrokesAreCentredOnTheLine) {
  ObjectCanvas canvas;
  MakeFrame(75, 2).DrawOrthoLine(canvas.context, {1500, 1500, 4500, 1500});
  // At 3 pixels a doubled line is one solid stroke, although a frame of the same width shows two.
  MakeFrame(45, 2).DrawOrthoLine(canvas.context, {750, 1500, 750, 3000});
  EXPECT_EQ(Column(canvas, 200), (Stretches{{98, 100}, {101, 103}}));
  EXPECT_EQ(Row(canvas, 150), (Stretches{{49, 52}}));
}

TEST(LineDrawing, SlantingStrokesShowInEveryStyleAndDirection) {
  for (const auto& [from, to] : {std::pair(kBox.TopLeft(), kBox.BottomRight()), {{1500, 3000}, {4500, 1500}}}) {
    ObjectCanvas doubled;
    MakeFrame(135, 2).DrawLine(doubled.context, from, to);
    const Stretches crossing = Column(doubled, 200);
    ASSERT_FALSE(crossing.empty());
    // Both diagonals pass through the middle of the box, pixel (200, 150), so the two strokes must
    // lie evenly about row 150.
    EXPECT_NEAR((crossing.front().begin + crossing.back().end) / 2, 150, 1);

    for (const uint16_t width : {15, 30, 90}) {
      ObjectCanvas dashed;
      MakeFrame(width, 1, LineStyle::Dashed).DrawLine(dashed.context, to, from);
      // The diagonal of 200 by 100 pixels is about 224 long, and width / 15 is its thickness in
      // pixels. Gaps take away part of that ink, so between 40% and 90% of it is accepted.
      const int solid_ink = 224 * width / 15;
      EXPECT_NEAR(dashed.Count(kBlack), solid_ink * 0.65, solid_ink * 0.25) << width;
    }
  }
}

TEST(ShadeDrawing, PatternsShowTheirShareOfTheForeground) {
  // The rectangle is 8 by 8 pixels, so a share is a count out of 64. Pattern 0 is all background
  // and 10 all foreground, and numbers outside the known patterns fall back to plain background.
  for (const auto& [pattern, share] :
       {std::pair(0, 0), {1, 4}, {5, 32}, {9, 60}, {10, 64}, {15, 28}, {20, 0}, {-1, 0}}) {
    ObjectCanvas canvas;
    BASICSHADE(kRed, kBlue, pattern).FillRect(canvas.context, {120, 120, 240, 240});
    EXPECT_EQ(canvas.Count(kRed), share) << pattern;
    EXPECT_EQ(canvas.Count(kBlue), 64 - share) << pattern;
  }
}

TEST(ShadeDrawing, PrinterEnlargesPatternsUnlessAskedForFineOnes) {
  struct PrinterAt300 : CDC {
    using CDC::CDC;
    int GetDeviceCaps(int) const override { return 300; }
  };
  for (const bool fine : {false, true}) {
    const ScopedValue setting(GetUserSettings().print_pattern_fine, fine);
    ObjectCanvas canvas;
    PrinterAt300 printer(canvas.picture.dc());
    canvas.context.SetDC(printer);
    canvas.context.output_kind = OutputKind::Printer;
    BASICSHADE(kRed, kBlue, 11).FillRect(canvas.context, {0, 0, 3000, 210});
    // Fine lines are 1 pixel in every 4. Enlarged three times they are 3 in every 12, and the
    // second is cut to 2 because the rectangle ends at row 14.
    EXPECT_EQ(Column(canvas, 199, kRed),
              fine ? (Stretches{{0, 1}, {4, 5}, {8, 9}, {12, 13}}) : (Stretches{{0, 3}, {12, 14}}));
    EXPECT_EQ(Row(canvas, 0, kRed), (Stretches{{0, 200}}));
  }
}

TEST(ShadowDrawing, LiesOutsideTheObjectOnTheSideOfItsOffsets) {
  ObjectCanvas canvas;
  // The offsets of -45 and 60 units put the shadow 3 pixels to the left and 4 below.
  SHADOW(kRed, -45, 60).DrawRect(canvas.context, kBox);
  EXPECT_EQ(Row(canvas, 150, kRed), (Stretches{{97, 100}}));
  EXPECT_EQ(Column(canvas, 200, kRed), (Stretches{{200, 204}}));

  ObjectCanvas table;
  // The table lacks its top left corner up to pixel (150, 130), and the shadow follows the step:
  // at row 110 the table begins at x = 150, and at column 120 it begins at y = 130.
  SHADOW(kRed, -60, -60).DrawTableRect(table.context, kBox, {2250, 1950});
  EXPECT_EQ(Row(table, 110, kRed), (Stretches{{146, 150}}));
  EXPECT_EQ(Column(table, 120, kRed), (Stretches{{126, 130}}));
  EXPECT_EQ(Column(table, 200, kRed), (Stretches{{96, 100}}));
}

void DrawEverything(DRAWCONTEXT& context, const CRect& rect) {
  const BASICSHADE fill(kRed, RGB(1, 2, 3), 13);
  const SHADOW shadow(RGB(9, 9, 9), -90, 90);
  shadow.DrawRect(context, rect, 144);
  shadow.DrawEllipse(context, rect);
  for (const LineStyle style : {LineStyle::Solid, LineStyle::DashDot}) {
    BORDER frame = MakeFrame(120, 2, style, true);
    frame.SetColour(RGB(4, 5, 6));
    frame.DrawRect(context, &fill, rect);
    fill.FillEllipse(context, frame.GetOuterDeviceRect(context, rect));
    frame.Draw(context, rect, Figure::Ellipse);
    frame.Draw(context, rect, Figure::Cell);
    frame.DrawLine(context, rect.TopLeft(), rect.BottomRight());
    frame.DrawOrthoLine(context, {rect.left, 900, rect.right, 900});
  }
}

TEST(AttributeDrawing, PartialRepaintingGivesTheSamePixels) {
  ObjectCanvas whole;
  DrawEverything(whole.context, kBox);
  ObjectCanvas pieces;
  for (int x = 0; x < 400; x += 33) {
    for (int y = 0; y < 300; y += 99) {
      // Dashes and patterns have to be placed from the shape and not from the clip rectangle, or
      // they would shift where two pieces meet.
      pieces.context.SetClipRect({x, y, x + 33, y + 99});
      DrawEverything(pieces.context, kBox);
    }
  }
  EXPECT_TRUE(whole.picture == pieces.picture);
}

TEST(AttributeDrawing, CopesWithAnyCoordinatesAndLeavesNothingBehind) {
  ObjectCanvas canvas;
  // Drawn once before counting, so that objects made on first use and then kept do not look like
  // leaks.
  DrawEverything(canvas.context, kBox);
  const int objects = CountGdiObjects();
  const HGDIOBJ pen = GetCurrentObject(canvas.dc, OBJ_PEN);

  // The width of this rectangle does not fit in an int, so the drawing code cannot rely on plain
  // subtraction. The next call has the opposite extreme, a rectangle of no size.
  DrawEverything(canvas.context, {INT_MIN, INT_MIN, INT_MAX, INT_MAX});
  DrawEverything(canvas.context, {900, 900, 900, 900});
  EXPECT_EQ(CountGdiObjects(), objects);
  EXPECT_EQ(GetCurrentObject(canvas.dc, OBJ_PEN), pen);
  EXPECT_EQ(GetTextColor(canvas.dc), kBlack);
  EXPECT_EQ(canvas.dc.GetClipBox(), CRect(0, 0, 6000, 4500));
}

}  // namespace
