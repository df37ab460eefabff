/*
 * Draws objects into an ObjectCanvas and judges them by the pixels left in its picture, at 15
 * twips to a pixel. Some tests draw a whole page through the object list, which picks the objects
 * of that page, and others draw a single object directly. Counting the pixels that are not white
 * serves to prove both that something was drawn and that nothing strayed. The last test also
 * compares the device context's state and the number of GDI objects before and after many draws.
 */
#include "model/objects/buttons/action_button.h"
#include "model/objects/group.h"
#include "model/objects/object_fixtures.h"
#include "model/objects/shapes/box.h"
#include "model/objects/shapes/ellipse.h"
#include "model/objects/shapes/free_line.h"
#include "model/objects/tables/cell.h"
#include "model/objects/text_object.h"
#include "sample/form_builder.h"
#include "support/gdi_coordinates.h"
#include "support/leaks.h"

namespace {

// In pixels this is 100 to 300 across and 100 to 200 down, which the probe points below rely on.
constexpr CRect kRect(1500, 1500, 4500, 3000);

TEST(PageDrawingTest, DrawsOnlyThatPageWithLaterObjectsOnTop) {
  FOBJLIST list;
  AddObject<FBOX>(list, {150, 150, 900, 900}, "", 1);
  AddObject<FBOX>(list, kRect, "", 2).SetShade(SolidFill(kRed));
  AddObject<FELLIPSE>(AddObject<FGROUP>(list, {}, "", 2).members(), kRect, "", 2).SetShade(SolidFill(kBlue));
  AddObject<FBOX>(list, kRect, "", 3);

  ObjectCanvas canvas;
  list.DrawPage(canvas.context, 2);
  // This point is inside the rectangle but outside the ellipse's curve, so the box shows there,
  // while the ellipse covers the centre. The corner counted last holds the box of page 1, which
  // must not appear.
  EXPECT_EQ(canvas.picture.At(105, 105), kRed);
  EXPECT_EQ(canvas.picture.At(200, 150), kBlue);
  EXPECT_EQ(canvas.picture.Count(kWhite, {0, 0, 90, 90}), 90 * 90);
}

TEST(PageDrawingTest, PrintFilterLeavesNothingOfAnEmptyForm) {
  FOBJLIST list;
  AddObject<FBOX>(AddObject<FGROUP>(list).members(), kRect);
  AddObject<FTEXTOBJ>(list, kRect).SetText("Label");
  AddObject<FFIELD>(list, kRect).SetState(SelectionState::Selected);
  list.Append(MakeTable(true)).SetShadow({kBlack, 60, 60});

  ObjectCanvas canvas;
  canvas.context.print_filter = true;
  list.DrawPage(canvas.context, 1);
  // The reference is a picture of the same size on which nothing was drawn, so even a frame, a
  // shadow or the selected field's highlight would fail the test.
  EXPECT_TRUE(canvas.picture == Picture(canvas.picture.size()));
}

// Windows 95 keeps GDI's coordinates in 16 bits and draws one beyond them wrapped around, back onto the page.
TEST(PageDrawingTest, ObjectsFarOffThePageChangeNothingAndNoCoordinateLeaves16Bits) {
  const CSize page(6000, 4500);  // The canvas.
  const auto draw = [&](bool far_objects, OutputKind kind, int& farthest) {
    FOBJLIST list;
    auto& box = AddObject<FBOX>(list, {150, 150, 900, 900});
    box.SetShade(SolidFill(kRed));
    box.SetShadow({kBlack, 90, 90});
    AddObject<FELLIPSE>(list, kRect).SetShade(SolidFill(kBlue));
    AddObject<FLINE>(list).SetEndPoints({300, 3000}, {5000, 3600});
    AddObject<FTEXTOBJ>(list, {300, 3600, 3000, 3900}).SetText("Total");
    AddObject<FFIELD>(list, {3000, 3600, 4500, 3900});
    list.Append(MakeTable(true));
    // Partly on the page, this one reaches far beyond it, or only to past its corner.
    const int reach = far_objects ? 40000 : page.cx + 500;
    // At 40,000 twips the far edge is past the 32,767 that 16 bits hold; at 6,500 it is merely 500
    // beyond the page's right side. What shows on the page has to be the same for both.
    AddObject<FBOX>(list, {4800, 150, reach, reach}).SetShade(SolidFill(kBlue));
    AddObject<FLINE>(list).SetEndPoints({4800, 3000}, {reach, 3000});
    if (far_objects) {
      // The last distance is the treacherous one: 67,036 cut to 16 bits is 1,500, right on the
      // page, so an object that is neither skipped nor clipped would show up there. The other two
      // leave the range on either side without landing on the page.
      for (const int distance : {40000, -40000, 65536 + 1500}) {
        for (const CPoint corner : {CPoint(distance, 1500), CPoint(1500, distance), CPoint(distance, distance)}) {
          const CRect rect(corner, CSize(2000, 1000));
          auto& far_box = AddObject<FBOX>(list, rect);
          far_box.SetShade(SolidFill(kRed));
          far_box.SetShadow({kBlack, 90, 90});
          AddObject<FELLIPSE>(list, rect).SetShade(SolidFill(kBlue));
          AddObject<FTEXTOBJ>(list, rect).SetText("Far");
          AddObject<FFIELD>(list, rect);
          AddObject<FLINE>(list).SetEndPoints(rect.TopLeft(), rect.BottomRight());
        }
      }
    }
    ObjectCanvas canvas;
    canvas.context.page_size = page;
    canvas.context.output_kind = kind;
    const GdiCoordinateWatch watch;
    list.DrawPage(canvas.context, 1);
    farthest = watch.farthest();
    return std::move(canvas.picture);
  };

  for (const OutputKind kind : {OutputKind::Screen, OutputKind::Printer}) {
    int farthest = 0;
    const Picture plain = draw(false, kind, farthest);
    // This call overwrites `farthest`, so the check after it concerns the drawing with the far
    // objects.
    EXPECT_TRUE(draw(true, kind, farthest) == plain);
    EXPECT_LE(farthest, INT16_MAX);
    // Two blank pictures would be equal as well, so some of the blue must be seen.
    EXPECT_GT(plain.Count(kBlue, {0, 0, 400, 300}), 0);
  }
}

TEST(ObjectDrawingTest, ButtonLooksSunkenWhilePressedAndIsPrintedOnlyOnRequest) {
  const auto button = MakeObject<FActionButton>(kRect);
  button->SetShade(SolidFill(kRed));
  const auto bevel = [&](OutputKind kind) {
    ObjectCanvas canvas;
    canvas.context.output_kind = kind;
    button->Draw(canvas.context);
    // The button spans columns 100 to 300: the probes take its left bevel, its face and its right
    // bevel. Raised means white on the left and black on the right, and pressing swaps the two.
    return std::array{canvas.picture.At(102, 150), canvas.picture.At(110, 150), canvas.picture.At(298, 150)};
  };

  EXPECT_EQ(bevel(OutputKind::Screen), (std::array{kWhite, kRed, kBlack}));
  EXPECT_EQ(bevel(OutputKind::Printer), (std::array{kWhite, kWhite, kWhite}));
  button->SetPrinted(true);
  EXPECT_EQ(bevel(OutputKind::Printer), (std::array{kWhite, kRed, kBlack}));
  button->SetPressed(true);
  EXPECT_EQ(bevel(OutputKind::Screen), (std::array{kBlack, kRed, kWhite}));
}

TEST(ObjectDrawingTest, FieldRedrawsItsShadowWhenOnlyThatIsUncovered) {
  const auto field = MakeObject<FFIELD>(kRect);
  field->SetShadow({kRed, 150, 150});
  ObjectCanvas canvas;
  // The field ends at row 200 and its shadow, 150 twips or 10 pixels lower, at row 210. With
  // clipping from row 204 on, only the shadow is uncovered, and a visibility test on the field's
  // rectangle alone would skip it.
  canvas.context.SetClipRect({0, 204, 400, 300});
  field->Draw(canvas.context);
  EXPECT_EQ(canvas.picture.At(200, 206), kRed);
}

TEST(ObjectDrawingTest, MovedFreeLineKeepsItsDirection) {
  ObjectCanvas canvas;
  const auto line = MakeObject<FLINE>();
  for (const bool rising : {false, true}) {
    line->SetEndPoints({rising ? 100 : 0, 0}, {rising ? 0 : 100, 100});
    // The rectangle says nothing about direction, so the line has to remember it. With `rising`
    // set, the start is at the right, and after the move it must be at (300, 50) rather than (50,
    // 50). The same line serves both rounds, so the first direction must not stick.
    line->MoveTo({50, 50, 300, 200});
    line->Draw(canvas.context);
    EXPECT_EQ(line->GetStart(), CPoint(rising ? 300 : 50, 50));
    EXPECT_EQ(line->GetEnd(), CPoint(rising ? 50 : 300, 200));
  }
}

TEST(ObjectDrawingTest, TextIsClippedToItsRectangleAndTurnedWithIt) {
  const auto text = MakeObject<FTEXTOBJ>({1500, 2100, 4500, 2400});
  text->SetText("MMMM MMMM MMMM MMMM MMMM MMMM MMMM MMMM");
  // With clipping of the context's own the text narrows it, and puts it back after.
  const auto is_drawn_only_in = [&](const CRect& area, bool context_clips) {
    ObjectCanvas canvas;
    const CRect page(0, 0, 390, 290);
    if (context_clips) canvas.context.SetClipRect(page);
    text->Draw(canvas.context);
    const CRgn clip(CreateRectRgn(0, 0, 0, 0));
    CRect box;
    // GetClipRgn returns 1 when the context has a clip region and 0 when it has none, so a region
    // left behind is noticed even if it covers the whole canvas.
    const bool clipped = GetClipRgn(canvas.dc, clip) == 1 && GetRgnBox(clip, &box) == SIMPLEREGION;
    const bool clip_kept = context_clips ? clipped && box == page : !clipped;
    const int ink = area.Width() * area.Height() - canvas.picture.Count(kWhite, area);
    // White pixels of the whole canvas and ink inside the area add up to every pixel only if there
    // is no ink outside it. The minimum of 200 rules out text that was not drawn at all.
    return clip_kept && ink > 200 && canvas.Count(kWhite) + ink == 400 * 300;
  };

  for (const bool context_clips : {false, true}) {
    text->SetAngle(0);
    EXPECT_TRUE(is_drawn_only_in({100, 140, 300, 160}, context_clips));
    text->SetAngle(900);
    // Angles are in tenths of a degree. The text's 200 by 20 pixels turn about their centre (200,
    // 150) into 190 to 210 across and 50 to 250 down; the area allows 5 pixels more on each side.
    EXPECT_TRUE(is_drawn_only_in({185, 45, 215, 255}, context_clips));
  }
}

// The letters take the rectangle that clips them; an underline cannot, so it narrows the clipping and puts it back.
TEST(ObjectDrawingTest, UnderlineIsClippedToARectangleLowerThanItsLine) {
  const auto text = MakeObject<FTEXTOBJ>({1500, 2100, 4500, 2250});
  text->SetText("MMMM");
  // Starting from the text's present format changes nothing but the underline.
  CHARFORMAT format = *text->GetCharFormat();
  format.underline = UnderlineKind::Single;
  text->ApplyCharFormat(format);
  ObjectCanvas canvas;
  text->Draw(canvas.context);

  // The box is only 10 pixels high, too low for the line of text, so the underline would fall
  // below it if it were not clipped.
  const CRect box(100, 140, 300, 150);
  const int ink = box.Width() * box.Height() - canvas.picture.Count(kWhite, box);
  EXPECT_GT(ink, 20);
  EXPECT_EQ(canvas.Count(kWhite) + ink, 400 * 300);
  // Zero means that no clip region is left, as was the case before the text was drawn.
  EXPECT_EQ(GetClipRgn(canvas.dc, CRgn(CreateRectRgn(0, 0, 0, 0))), 0);
}

TEST(ObjectDrawingTest, TrackerShowsOnlyForASelectedObjectOnTheActiveView) {
  const auto text = MakeObject<FTEXTOBJ>(kRect);
  const auto dots = [&](bool view_active) {
    ObjectCanvas canvas;
    canvas.context.view_active = view_active;
    text->DrawTracker(canvas.context);
    // The strip is the single row of pixels just above the object, 200 wide. A dotted outline
    // blackens about every second one, hence 100 or so.
    return canvas.picture.Count(kBlack, {100, 99, 300, 100});
  };

  EXPECT_EQ(dots(true), 0);
  text->SetState(SelectionState::Selected);
  EXPECT_NEAR(dots(true), 100, 10);
  EXPECT_EQ(dots(false), 0);
}

// Whatever drawing could leave changed.
auto StateOf(HDC dc) {
  CRect clip;
  CSize extent;
  CPoint origin;
  GetClipBox(dc, &clip);
  GetViewportExtEx(dc, &extent);
  GetViewportOrgEx(dc, &origin);
  // SaveDC returns the depth of the saved state, which reveals a save that drawing never undid.
  // Restoring to that same level takes this one off again, so that measuring changes nothing.
  const int level = SaveDC(dc);
  RestoreDC(dc, level);
  return std::tuple(GetCurrentObject(dc, OBJ_PEN), GetCurrentObject(dc, OBJ_BRUSH), GetCurrentObject(dc, OBJ_FONT),
                    GetTextColor(dc), GetBkColor(dc), GetBkMode(dc), GetTextAlign(dc), GetROP2(dc),
                    GetStretchBltMode(dc), GetMapMode(dc), clip, extent, origin, level);
}

TEST(PageDrawingTest, AThousandDrawsLeakNothingAndLeaveTheDeviceContextAsItWas) {
  constexpr COLORREF kUncachedColour = RGB(10, 120, 90);
  // The top is advanced before it is used, so rows begin at 400 twips and follow every 400, each
  // 300 high.
  auto next_row = [top = 0]() mutable { return CRect(CPoint(150, top += 400), CSize(1500, 300)); };
  FormBuilder form;
  form.Box(next_row()).Rounded().Fill(kUncachedColour).Shadow(kUncachedColour, 60);
  form.Box(next_row()).object().SetShade({kRed, kBlue, 13});
  form.Ellipse(next_row()).Fill(kUncachedColour).Shadow(kUncachedColour, 60);
  form.Line({0, 100}, {1500, 100}).Frame(kUncachedColour);
  BORDER dashed = FrameOfWidth(60);
  dashed.SetStyle(LineStyle::Dashed);
  form.Object(ObjectType::FreeLine, next_row()).object().SetBorder(dashed);
  form.Label("Plain \033B\001\002\033bold", next_row());
  form.Label("Turned", next_row()).object().SetAngle(300);
  form.Picture(MakeSolidDib({4, 4}, kRed), next_row());
  form.Button("Send", next_row());
  form.Text("Size", next_row()).List({"Small"}).Default("Small").field().SetState(SelectionState::Selected);
  form.Check("Agreed", "Agreed", next_row()).Checked();
  form.Table("Items", {{"Qty", FieldType::Number}}, 1, {2000, 400}).Cells().Default("2");

  // Ten rows are taken, the last ending at 4,300 twips. The canvas is 330 pixels or 4,950 twips
  // high, so none of them falls off it and goes untested.
  ObjectCanvas canvas({250, 330});
  FOBJLIST& objects = form.model().GetObjects();
  // The state is taken before the first draw but the objects are counted after it: caches may keep
  // GDI objects, yet even the first draw has to put the context back.
  const auto state = StateOf(canvas.dc);
  objects.DrawPage(canvas.context, 1);  // Fills the caches.
  const int gdi_objects = CountGdiObjects();

  for (int i = 0; i < 1000; ++i) objects.DrawPage(canvas.context, 1);
  EXPECT_EQ(CountGdiObjects(), gdi_objects);
  EXPECT_EQ(StateOf(canvas.dc), state);
}

}  // namespace
