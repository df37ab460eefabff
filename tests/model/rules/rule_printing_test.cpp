/*
 * Prints boxes, frames and single pieces through a device context that records the rules sent to
 * it, then checks which greys cover a pixel and how much area is inked. Ordinary drawing on the
 * same device context lands in the canvas picture, so a test can tell what went out as rules from
 * what went through GDI. The fixture halves form coordinates: form x 100 is pixel 50.
 */
#include "model/rules/rule_printing.h"

#include <gtest/gtest.h>

#include "model/objects/object_fixtures.h"
#include "model/objects/shapes/box.h"
#include "model/rules/frame_piece.h"

namespace {

// A printer that keeps the rules sent to it. One of its pixels is one piece unit.
class RulePrinter : public CDC {
 public:
  struct Rule {
    CRect rect;
    RuleClass rule_class;
    int percent;
  };

  using CDC::CDC;

  int Escape(int escape, int, const void* input, void*) override {
    // The input of a support query is the number of the escape asked about. With `knows_rules` off
    // the answer is 0, as from a printer without rules.
    if (escape == QUERYESCSUPPORT) return knows_rules && *static_cast<const int*>(input) == DRAWPATTERNRECT;
    const auto& rule = *static_cast<const DRAWPATRECT*>(input);
    rules.push_back({{rule.ptPosition, CSize(rule.ptSize.x, rule.ptSize.y)}, RuleClass{rule.wStyle}, rule.wPattern});
    return 1;
  }

  // The grey percentage of every rule that covers the pixel.
  std::vector<int> At(CPoint pixel) const {
    std::vector<int> inks;
    for (const Rule& rule : rules) {
      if (rule.rect.PtInRect(pixel)) inks.push_back(rule.percent);
    }
    return inks;
  }

  int GetInkedArea() const {
    int area = 0;
    // Overlapping rules count twice and white ones count too, so the sum equals the visible ink
    // only if the pieces were cut apart and no white was sent.
    for (const Rule& rule : rules) area += rule.rect.Width() * rule.rect.Height();
    return area;
  }

  bool knows_rules = true;
  std::vector<Rule> rules;
};

class RulePrinting : public testing::Test {
 protected:
  RulePrinting() {
    context_.SetDC(printer_);
    context_.SetViewportExt(720, 720);
    context_.output_kind = OutputKind::Printer;
    context_.rule_printing = true;
  }

  FBOX& AddBox(const CRect& rect, const BASICSHADE& fill) {
    FBOX& box = AddObject<FBOX>(objects_, rect);
    box.SetShade(fill);
    return box;
  }

  // Declared before the printer and the context, which both refer to parts of it.
  ObjectCanvas canvas_;
  RulePrinter printer_{canvas_.picture.dc()};
  DRAWCONTEXT& context_ = canvas_.context;
  FOBJLIST objects_;
};

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(RulePrinting, LaterObjectsCutEarlierOnesAndNothingGoesThroughGdi) {
  AddBox({100, 100, 500, 400}, {kBlack, kWhite, 3}).SetShadow({RGB(128, 128, 128), 40, 40});
  AddBox({200, 200, 300, 300}, {});
  BASICSHADE no_fill;
  no_fill.SetTransparent(true);
  AddBox({20, 20, 700, 560}, no_fill);

  ASSERT_TRUE(PrintPageAsRules(objects_, context_, 1));
  EXPECT_THAT(printer_.At({50, 125}), ElementsAre(100));  // The frame.
  EXPECT_THAT(printer_.At({75, 125}), ElementsAre(30));   // The tint.
  EXPECT_THAT(printer_.At({125, 125}), IsEmpty());        // The white box on it.
  // The shadow reaches 40 form units past the right edge at 500, so it takes pixels 250 to 270
  // here.
  EXPECT_THAT(printer_.At({265, 125}), ElementsAre(50));  // The shadow.
  EXPECT_EQ(printer_.rules.back().rule_class, RuleClass::Black);
  EXPECT_EQ(canvas_.Count(kWhite), 400 * 300);
}

TEST_F(RulePrinting, PatternIsDrawnButKeepsClearOfLaterRules) {
  AddBox({100, 100, 500, 400}, {kRed, kRed, 15});
  AddBox({200, 200, 300, 300}, {kBlack, kWhite, 3});
  ASSERT_TRUE(PrintPageAsRules(objects_, context_, 1));
  EXPECT_EQ(canvas_.picture.At(75, 125), kRed);
  EXPECT_EQ(canvas_.picture.At(125, 125), kWhite);
  EXPECT_THAT(printer_.At({125, 125}), ElementsAre(30));
}

TEST_F(RulePrinting, PrinterWithoutRulesGetsThePageThroughGdi) {
  printer_.knows_rules = false;
  AddBox({100, 100, 500, 400}, SolidFill(kRed));
  objects_.DrawPage(context_, 1);
  EXPECT_THAT(printer_.rules, IsEmpty());
  EXPECT_EQ(canvas_.picture.At(75, 125), kRed);
}

TEST_F(RulePrinting, RoundCornersBecomeBands) {
  const CORNERPIECE corner({0, 0, 144, 144}, {}, CORNERPIECE::Corner::TopLeft, 134, 144);
  const std::vector<CRect> bands = corner.GetRules();
  // The first and the last band are 5 units high, and 29 such heights fill the 145 units from -1
  // to 144. The last one is 10 wide, the difference between the radii 144 and 134.
  ASSERT_EQ(bands.size(), 29u);
  EXPECT_EQ(bands.front(), CRect(111, -1, 144, 4));
  EXPECT_EQ(bands.back(), CRect(0, 139, 10, 144));

  BORDER frame;
  frame.SetRounded(true);
  frame.AddPieces({0, 0, 1000, 800})->Print(context_);
  EXPECT_THAT(printer_.At({2, 2}), IsEmpty());
  // The first two points lie on straight edges, the others in the corners. With the radii above,
  // (46, 46) is 98 units from the centre (144, 144) on both axes, a distance of about 139, which
  // falls between 134 and 144.
  for (const CPoint on_ring : {CPoint(250, 5), {5, 200}, {46, 46}, {454, 46}, {46, 354}, {454, 354}}) {
    EXPECT_THAT(printer_.At(on_ring), ElementsAre(100)) << on_ring.x << ", " << on_ring.y;
  }
}

TEST_F(RulePrinting, CuttingLosesNoAreaHoweverOftenItHappens) {
  PIECELIST pieces;
  pieces.AddPiece(std::make_unique<RULEPIECE>(CRect(0, 0, 1000, 200)));
  const RuleFill white{RuleClass::White, 0};
  // These are 60 separate pieces of 5 by 10, the 60 * 50 taken off below.
  for (int x = 0; x < 600; x += 10) pieces.AddPiece(std::make_unique<RULEPIECE>(CRect(x, 50, x + 5, 60), white));
  pieces.AddPiece(std::make_unique<ROUNDPIECE>(CRect(700, 50, 900, 150), white));
  ASSERT_TRUE(pieces.Print(context_));

  int ellipse = 0;
  // The bands only approximate the ellipse, so their own sum is used for the exact comparison,
  // after a rough check against pi * 100 * 50.
  for (const CRect& band : ROUNDPIECE({700, 50, 900, 150}).GetRules()) ellipse += band.Width() * band.Height();
  EXPECT_NEAR(ellipse, 3.14 * 100 * 50, 1000);
  EXPECT_EQ(printer_.GetInkedArea(), 1000 * 200 - 60 * 50 - ellipse);
}

}  // namespace
