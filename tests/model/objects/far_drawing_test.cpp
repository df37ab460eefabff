// Objects that reach beyond the 16 bits of coordinates that Windows 95 keeps for GDI.

#include <cmath>
#include <functional>

#include "model/images/image.h"
#include "model/images/image_fixtures.h"
#include "model/images/image_list.h"
#include "model/objects/object_fixtures.h"
#include "model/objects/picture.h"
#include "model/objects/shapes/box.h"
#include "model/objects/shapes/ellipse.h"
#include "model/objects/shapes/free_line.h"
#include "model/objects/shapes/straight_line.h"
#include "model/objects/text_object.h"
#include "support/files.h"
#include "support/gdi_coordinates.h"

namespace {

constexpr int kTwipsPerPixel = 15;

BORDER Frame(LineStyle style, uint16_t width) {
  BORDER frame;
  frame.SetStyle(style);
  frame.SetWidth(width);
  frame.SetColour(kBlack);
  return frame;
}

// Adds to `list` one object whose page rectangle is moved by `shift`.
using Placing = std::function<void(FOBJLIST& list, CPoint shift)>;

Placing FreeLine(CPoint from, CPoint to, LineStyle style, uint16_t width) {
  return [=](FOBJLIST& list, CPoint shift) {
    auto& line = AddObject<FLINE>(list);
    line.SetEndPoints(from + shift, to + shift);
    line.SetBorder(Frame(style, width));
  };
}

Placing Ellipse(const CRect& rect, uint16_t width) {
  return [=](FOBJLIST& list, CPoint shift) {
    auto& ellipse = AddObject<FELLIPSE>(list, rect + shift);
    ellipse.SetShade(SolidFill(kBlue));
    ellipse.SetBorder(Frame(LineStyle::Solid, width));
    ellipse.SetShadow({kRed, 150, 150});
  };
}

Placing PictureOf(IMAGELIST& images, uint32_t id, const CRect& rect) {
  return [&images, id, rect](FOBJLIST& list, CPoint shift) {
    auto& picture = AddObject<FPICTURE>(list, rect + shift);
    picture.SetBorder(BORDER());
    picture.SetImageId(id);
    EXPECT_TRUE(picture.AttachImage(images));
  };
}

// Draws what `place` adds at `shift` twips, a whole number of pixels, with the viewport moved back by as much, so that
// the page shows the same.
Picture Draw(const Placing& place, OutputKind kind, CPoint shift, int& farthest) {
  FOBJLIST list;
  place(list, shift);
  ObjectCanvas canvas;
  canvas.context.output_kind = kind;
  canvas.context.SetViewportOrg(-shift.x / kTwipsPerPixel, -shift.y / kTwipsPerPixel);
  const GdiCoordinateWatch watch;
  list.DrawPage(canvas.context, 1);
  farthest = watch.farthest();
  return std::move(canvas.picture);
}

// Each reaches 50,000 twips off the page, and fits GDI's coordinates once it is moved by the shift given.
TEST(FarDrawingTest, WhatShowsOfAnObjectReachingFarLiesWhereTheWholeObjectPutsIt) {
  const struct {
    const char* name;
    Placing place;
    CPoint shift;
  } kCases[] = {
      {"slanted line", FreeLine({-50000, 0}, {6000, 3000}, LineStyle::Solid, 15), {22005, 0}},
      {"thick line", FreeLine({-50000, 0}, {6000, 3000}, LineStyle::Solid, 90), {22005, 0}},
      {"steep line", FreeLine({1000, -50000}, {3000, 4000}, LineStyle::Solid, 30), {0, 22005}},
      {"dashed line", FreeLine({-50000, 0}, {6000, 3000}, LineStyle::Dashed, 60), {22005, 0}},
      {"dotted thin line", FreeLine({-50000, 4000}, {6000, 500}, LineStyle::Dotted, 30), {22005, 0}},
      {"dashed straight line",
       [](FOBJLIST& list, CPoint shift) {
         AddObject<FORTHLINE>(list, CRect(-50000, 2000, 6000, 2000) + shift).SetBorder(Frame(LineStyle::DashDot, 60));
       },
       {22005, 0}},
      {"flat ellipse", Ellipse({-50000, 1500, 3000, 3500}, 45), {22005, 0}},
      {"tall ellipse", Ellipse({1500, -50000, 3000, 3000}, 15), {0, 22005}},
      {"great circle", Ellipse({-40000, -40000, 5000, 5000}, 30), {16995, 16995}},
      {"circle off the corner", Ellipse({-52000, -52000, 1500, 1500}, 30), {25005, 25005}},
  };
  for (const auto& [name, place, shift] : kCases) {
    for (const OutputKind kind : {OutputKind::Screen, OutputKind::Printer}) {
      int farthest = 0;
      const Picture reaching = Draw(place, kind, {}, farthest);
      EXPECT_LE(farthest, INT16_MAX) << name;
      const Picture whole = Draw(place, kind, shift, farthest);
      EXPECT_TRUE(reaching == whole) << name << (kind == OutputKind::Screen ? " on the screen" : " on paper");
    }
  }
}

// A million twips off the page is beyond 16 bits in pixels too; what shows is checked against the whole figure's own
// geometry.
TEST(FarDrawingTest, FiguresReachingBeyond16BitPixelsKeepTheirShape) {
  for (const OutputKind kind : {OutputKind::Screen, OutputKind::Printer}) {
    FOBJLIST list;
    FreeLine({-1000000, 0}, {6000, 3000}, LineStyle::Solid, 15)(list, {});
    Ellipse({-1000000, 3500, 3000, 5500}, 15)(list, {});
    Ellipse({-1000000, -1000000, 1500, 1500}, 15)(list, {});  // Its corner reaches the page; the circle does not.
    ObjectCanvas canvas(CSize(400, 400));
    canvas.context.output_kind = kind;
    const GdiCoordinateWatch watch;
    list.DrawPage(canvas.context, 1);
    EXPECT_LE(watch.farthest(), INT16_MAX);

    for (const int x : {0, 100, 250, 399}) {
      const double line_y = 3000 * (x * kTwipsPerPixel + 1000000) / 1006000 / kTwipsPerPixel;
      const CRect line_column(x, 0, x + 1, 230);
      EXPECT_EQ(canvas.picture.Count(kBlack, line_column), 1) << x;
      EXPECT_EQ(canvas.picture.Count(kBlack, line_column & CRect(0, int(line_y) - 1, 400, int(line_y) + 2)), 1) << x;
    }
    for (const int x : {0, 50, 100, 150}) {
      const double twips = x * kTwipsPerPixel;
      // The ellipse is 2,000 twips tall in the middle, 501,500 twips from its ends.
      const double across = (twips + 498500) / 501500;
      const double height = 2000 * std::sqrt(1 - across * across) / kTwipsPerPixel;
      const int drawn =
          canvas.picture.Count(kBlue, {x, 230, x + 1, 400}) + canvas.picture.Count(kBlack, {x, 230, x + 1, 400});
      EXPECT_NEAR(drawn, height, 2) << x;
      EXPECT_NEAR(canvas.picture.Count(kRed, {x, 230, x + 1, 400}), 10, 1) << x;  // The shadow's offset.
    }
    EXPECT_EQ(canvas.picture.Count(kRed, {0, 0, 100, 100}) + canvas.picture.Count(kBlue, {0, 0, 100, 100}), 0);
  }
}

// The corners of a dashed rounded frame are drawn whole, clipped to a region made of the frame's edges.
TEST(FarDrawingTest, DashedRoundedFrameReachingBeyond16BitPixelsKeepsItsNearCorners) {
  const auto draw = [](int left, OutputKind kind, int& farthest) {
    FOBJLIST list;
    BORDER frame = Frame(LineStyle::Dashed, 300);
    frame.SetRounded(true);
    AddObject<FBOX>(list, {left, 600, 4005, 3600}).SetBorder(frame);
    ObjectCanvas canvas;
    canvas.context.output_kind = kind;
    const GdiCoordinateWatch watch;
    list.DrawPage(canvas.context, 1);
    farthest = watch.farthest();
    return std::move(canvas.picture);
  };
  for (const OutputKind kind : {OutputKind::Screen, OutputKind::Printer}) {
    int farthest = 0;
    const Picture fitting = draw(-20000, kind, farthest);
    const Picture reaching = draw(-1000000, kind, farthest);
    EXPECT_LE(farthest, INT16_MAX);
    // The right side and both corners by it lie within the rounding of the right edge, 267 pixels in.
    int differing = 0;
    for (int x = 250; x < 290; ++x) {
      for (int y = 0; y < 300; ++y) differing += reaching.At(x, y) != fitting.At(x, y);
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(fitting.Count(kBlack, {250, 0, 290, 300}), 200);
  }
}

// The free line's centre line lies just off the page, and its pen reaches onto it.
TEST(FarDrawingTest, WideLineJustOffThePageShowsWhatOfItsStrokeIsOnIt) {
  for (const OutputKind kind : {OutputKind::Screen, OutputKind::Printer}) {
    FOBJLIST list;
    FreeLine({-30, 1500}, {-30, 3000}, LineStyle::Solid, 150)(list, {});
    FreeLine({-30, 1500}, {-20, 3000}, LineStyle::Solid, 150)(list, {});
    ObjectCanvas canvas;
    canvas.context.output_kind = kind;
    canvas.context.page_size = {6000, 4500};
    list.DrawPage(canvas.context, 1);
    EXPECT_GT(canvas.picture.Count(kBlack, {0, 100, 3, 200}), 100);
  }
}

TEST(FarDrawingTest, PictureReachingFarIsStretchedAsAWhole) {
  Bytes stripes;  // Twelve pixels, red and blue by turns.
  for (int pixel = 0; pixel < 12; ++pixel) {
    const bool red = pixel % 2 == 0;
    stripes.insert(stripes.end(), {uint8_t(red ? 0 : 0xFF), 0, uint8_t(red ? 0xFF : 0)});
  }
  const ComPtr<IStorage> storage = CreateTemporaryStorage();
  IMAGELIST images(storage);
  const uint32_t id = images.AddImage(ImageKind::Raster, MakeDib(DibHeader(12, 1, 24), stripes))->GetId();
  // Each stripe is 5,000 twips wide, so two edges fall on the page.
  const CRect rect(-50000, 500, 10000, 3500);
  const Placing place = PictureOf(images, id, rect);
  int farthest = 0;
  const Picture reaching = Draw(place, OutputKind::Screen, {}, farthest);
  EXPECT_LE(farthest, INT16_MAX);
  const Picture whole = Draw(place, OutputKind::Screen, {20010, 0}, farthest);
  for (const int x : {0, 331, 335, 399}) EXPECT_EQ(reaching.At(x, 100), whole.At(x, 100)) << x;
  EXPECT_EQ(whole.At(0, 100), kRed);
  EXPECT_EQ(whole.At(340, 100), kBlue);
}

// The metafile is 100 units wide, and the page shows units 80 to 90 of it, which are blue.
TEST(FarDrawingTest, MetafileReachingFarIsPlayedWhereTheWholePicturePutsIt) {
  const Bytes bits = MakeHalfRedMetafile([](HDC dc) {
    const CBrush blue(CreateSolidBrush(kBlue));
    SelectObject(dc, blue);
    PatBlt(dc, 80, 0, 10, 100, PATCOPY);
  });
  const ComPtr<IStorage> storage = CreateTemporaryStorage();
  IMAGELIST images(storage);
  const uint32_t id = images.AddImage(ImageKind::Metafile, Bytes(bits))->GetId();
  const CRect rect(-50000, 500, 10000, 3500);
  for (const OutputKind kind : {OutputKind::Screen, OutputKind::Printer}) {
    int farthest = 0;
    const Picture reaching = Draw(PictureOf(images, id, rect), kind, {}, farthest);
    EXPECT_LE(farthest, INT16_MAX);
    const Picture whole = Draw(PictureOf(images, id, rect), kind, {22005, 0}, farthest);
    EXPECT_TRUE(reaching == whole);
    EXPECT_EQ(whole.At(100, 100), kBlue);
    EXPECT_EQ(whole.At(300, 100), kWhite);

    // A million twips off the page, each unit is 10,040 twips wide, and the last one falls from -6,040 to 4,000.
    const Bytes last_blue = MakeHalfRedMetafile([](HDC dc) {
      const CBrush blue(CreateSolidBrush(kBlue));
      SelectObject(dc, blue);
      SaveDC(dc);  // The window moved in between is put back, and stays so once its extent is set again.
      SetWindowOrgEx(dc, 50, 0, nullptr);
      RestoreDC(dc, -1);
      SetWindowExtEx(dc, 100, 100, nullptr);
      PatBlt(dc, 99, 0, 1, 100, PATCOPY);
    });
    const uint32_t last_unit = images.AddImage(ImageKind::Metafile, Bytes(last_blue))->GetId();
    const Picture beyond = Draw(PictureOf(images, last_unit, {-1000000, 500, 4000, 3500}), kind, {}, farthest);
    EXPECT_LE(farthest, INT16_MAX);
    for (const int x : {0, 200, 265}) EXPECT_EQ(beyond.At(x, 100), kBlue) << x;
    EXPECT_EQ(beyond.At(268, 100), kWhite);
  }
}

// Each box reaches 75,990 twips, a whole number of pixels, beyond the narrow box that puts its text in the same place:
// centred text in a box as much wider on both sides, text aligned to one side in a box wider on the other.
TEST(FarDrawingTest, TextInABoxReachingFarIsPlacedFromTheWholeBox) {
  constexpr int kReach = 75990;
  const struct {
    uint8_t alignment;
    int16_t angle;
    const char* text;
  } kCases[] = {
      {kAlignCentre, 0, "Centred"},
      {kAlignCentre, 900, "Turned"},
      {kAlignCentre, 1800, "Upside down"},
      {kAlignCentre, 2700, "Turned back"},
      {kAlignRight, 0, "Right"},
      {kAlignLeft, 0, "Left"},
      {kAlignCentre, 0, "Overflowing\r\ntext\r\nin more\r\nlines\r\nthan fit"},
  };
  const auto draw = [](const auto& row, int reach, OutputKind kind, int& farthest) {
    const int left = row.alignment == kAlignLeft ? 0 : row.alignment == kAlignRight ? reach : reach / 2;
    FOBJLIST list;
    auto& text = AddObject<FTEXTOBJ>(list, {1000 - left, 1900, 5020 + reach - left, 2500});
    text.SetText(row.text);
    text.SetTextOption(row.alignment);
    text.SetAngle(row.angle);
    ObjectCanvas canvas;
    canvas.context.output_kind = kind;
    const GdiCoordinateWatch watch;
    list.DrawPage(canvas.context, 1);
    farthest = watch.farthest();
    return std::move(canvas.picture);
  };
  for (const auto& row : kCases) {
    for (const OutputKind kind : {OutputKind::Screen, OutputKind::Printer}) {
      const char* where = kind == OutputKind::Screen ? " on the screen" : " on paper";
      int farthest = 0;
      const Picture narrow = draw(row, 0, kind, farthest);
      const Picture wide = draw(row, kReach, kind, farthest);
      EXPECT_LE(farthest, INT16_MAX) << row.text << where;
      EXPECT_GT(narrow.Count(kBlack, {0, 0, 400, 300}), 20) << row.text << where;
      EXPECT_TRUE(wide == narrow) << row.text << where;
    }
  }
}

}  // namespace
