/*
 * Checks where objects lie and where they are hit: rotation, content and invalid rectangles, hit
 * testing and the handles of the tracker. Object rectangles are in twips, while invalid rectangles
 * and the points given to HitTest are in pixels; the tracker's points and handles are in twips
 * again. A canvas is needed only for its context, which converts between the two at 15 twips to a
 * pixel.
 */
#include "model/objects/object_fixtures.h"
#include "model/objects/shapes/box.h"
#include "model/objects/shapes/ellipse.h"
#include "model/objects/shapes/free_line.h"
#include "model/objects/shapes/straight_line.h"
#include "model/objects/text_object.h"

namespace {

struct Hit {
  CPoint point;
  bool hits;
};

void ExpectHits(const FORMOBJ& object, std::initializer_list<Hit> cases) {
  const ObjectCanvas canvas;
  for (const auto& [point, hits] : cases) {
    EXPECT_EQ(object.HitTest(canvas.context, point), hits) << point.x << ", " << point.y;
  }
}

TEST(RotationTest, TruncatesAndKeepsTheCentreInEveryQuadrant) {
  ROTATION rotation;
  rotation.Set({0, 0, 2000, 2000}, 900);
  EXPECT_EQ(rotation.translation(), CSize(0, 2000));
  // A quarter turn about (1000, 1000) takes this point to (1000, 0) exactly; truncation makes it
  // 999.
  EXPECT_EQ(rotation.Apply({2000, 1000}), CPoint(999, 0));

  // Truncation goes towards zero, so its error changes direction with the sign. That is why
  // centres on both sides of each axis, and on the axes themselves, are tried.
  for (const CPoint centre : {CPoint(700, 300), CPoint(-700, 300), CPoint(700, -300), CPoint(-700, -300),
                              CPoint(0, 300), CPoint(-700, 0), CPoint(0, 0)}) {
    const CRect rect = CRect(centre, CSize()).Inflated(50, 50);
    rotation.Set(rect, 0);
    EXPECT_EQ(rotation.translation(), CSize());

    rotation.Set(rect, 375);
    for (const CPoint drift : {rotation.Apply(centre) - centre, rotation.Invert(centre) - centre}) {
      EXPECT_LE(std::max(std::abs(drift.x), std::abs(drift.y)), 2) << centre.x << ", " << centre.y;
    }
  }
}

TEST(ObjectGeometryTest, TextKeepsClearOfTheFrame) {
  const ObjectCanvas canvas;
  const CRect rect(1500, 1500, 4500, 3000);
  EXPECT_EQ(MakeObject<FTEXTOBJ>(rect)->GetContentRect(canvas.context), CRect(1530, 1500, 4470, 3000));

  const auto box = MakeObject<FBOX>(rect);
  box->SetBorder(FrameOfWidth(60));
  // Top and bottom lose half the frame's width, 30 here and 60 for the wider one. The sides lose
  // 30 with this frame, as the bare text does, but 90 with the wider one.
  EXPECT_EQ(box->GetContentRect(canvas.context), CRect(1530, 1530, 4470, 2970));
  box->SetBorder(FrameOfWidth(120));
  EXPECT_EQ(box->GetContentRect(canvas.context), CRect(1590, 1560, 4410, 2940));
}

TEST(ObjectGeometryTest, InvalidRectTakesInShadowAndHandlesAndFollowsScrolling) {
  ObjectCanvas canvas;
  // The corners are given in reverse, and the results are still those of a box from 100 to 200
  // pixels.
  const auto box = MakeObject<FBOX>({3000, 3000, 1500, 1500});
  box->SetBorder(FrameOfWidth(60));
  box->SetShadow({kBlack, 300, -300});
  // Half the frame adds 2 pixels all round, and the shadow 20 more to the right and upwards: 200 +
  // 2 + 20 is 222, and 100 - 2 - 20 is 78.
  EXPECT_EQ(box->GetInvalidRect(canvas.context, true), CRect(98, 78, 222, 202));

  box->SetState(SelectionState::Selected);
  canvas.context.scroll_origin = {150, 0};
  EXPECT_EQ(box->GetInvalidRect(canvas.context, false), CRect(88, 78, 212, 202));
  // Scrolling by 150 twips moves everything 10 pixels left. The handles reach 8 pixels out from
  // the box, which shows on the left and at the bottom; on the other sides the shadow reaches
  // farther.
  EXPECT_EQ(box->GetInvalidRect(canvas.context, true), CRect(82, 78, 212, 208));
}

TEST(ObjectHitTest, EdgesCountAndTurnedObjectsAreHitWhereTheyShow) {
  const auto text = MakeObject<FTEXTOBJ>({1500, 1500, 4500, 1800});
  ExpectHits(*text, {{{100, 100}, true}, {{300, 120}, true}, {{301, 120}, false}, {{200, 30}, false}});
  text->SetAngle(900);
  // Turned about (200, 110), the text covers 190 to 210 across and 10 to 210 down, so its old left
  // edge is missed. One pixel outside still counts as a hit.
  ExpectHits(*text, {{{100, 110}, false}, {{200, 30}, true}, {{211, 30}, true}, {{217, 30}, false}});
}

TEST(ObjectHitTest, EllipseIsNotHitInItsCorners) {
  // The radii are 100 and 50 pixels. For (105, 105) the squares of 0.95 and 0.9 add up to 1.71,
  // more than 1, so it is outside the curve.
  ExpectHits(*MakeObject<FELLIPSE>({1500, 1500, 4500, 3000}),
             {{{200, 150}, true}, {{103, 150}, true}, {{105, 105}, false}, {{295, 195}, false}});
}

TEST(ObjectHitTest, LinesAreHitFromNearby) {
  // The tolerance is across the line only, from 2 pixels above to 3 below; a point just past its
  // end is missed.
  ExpectHits(*MakeObject<FORTHLINE>({1500, 1500, 4500, 1500}),
             {{{200, 98}, true}, {{200, 97}, false}, {{200, 103}, true}, {{200, 104}, false}, {{99, 100}, false}});
  ExpectHits(*MakeObject<FORTHLINE>({1500, 1500, 1500, 4500}), {{{99, 200}, true}, {{98, 200}, false}});

  const auto line = MakeObject<FLINE>();
  line->SetEndPoints({1500, 3000}, {3000, 1500});
  // In pixels the line runs where x + y is 300. The point (110, 110) is inside its bounding
  // rectangle but far from the line itself.
  ExpectHits(*line, {{{150, 150}, true}, {{110, 191}, true}, {{110, 110}, false}, {{150, 160}, false}});
}

TEST(TrackerTest, HandlesLieOutsideAndMiddleOnesNeedRoom) {
  const ObjectCanvas canvas;
  const auto text = MakeObject<FTEXTOBJ>({1000, 1000, 2000, 1274});
  EXPECT_EQ(text->GetHandleRect(canvas.context, TrackerHit::TopLeft), CRect(910, 910, 1000, 1000));
  EXPECT_EQ(text->GetHandleRect(canvas.context, TrackerHit::BottomRight), CRect(2000, 1274, 2090, 1364));

  // At 274 twips high, the text has no room for a middle handle at its side, so (950, 1137) finds
  // nothing, while its width of 1,000 leaves room for the one at the bottom.
  const std::pair<CPoint, TrackerHit> cases[] = {
      {{2010, 950}, TrackerHit::TopRight}, {{1500, 1300}, TrackerHit::Bottom}, {{950, 1137}, TrackerHit::Nothing},
      {{1500, 1100}, TrackerHit::Middle},  {{1200, 950}, TrackerHit::Nothing},
  };
  for (const auto& [point, hit] : cases) EXPECT_EQ(text->HitTestTracker(canvas.context, point), hit) << point.x;

  text->SetAngle(1800);
  // Half a turn brings the bottom left handle to the top right, and the hit names the handle by
  // its place on the unturned object.
  EXPECT_EQ(text->HitTestTracker(canvas.context, {2040, 950}), TrackerHit::BottomLeft);
}

TEST(TrackerTest, EveryHandleHasItsCursor) {
  for (const TrackerHit handle : kHandles) EXPECT_TRUE(LoadTrackerCursor(handle));
  EXPECT_TRUE(LoadTrackerCursor(TrackerHit::Move));
  // Handles on different diagonals need different cursors, which loading alone would not show.
  EXPECT_NE(LoadTrackerCursor(TrackerHit::TopLeft), LoadTrackerCursor(TrackerHit::TopRight));
}

}  // namespace
