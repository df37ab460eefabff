/*
 * Checks how text is broken into lines, measured, aligned, underlined, turned and searched for
 * link areas. The layout tests compare the lines and positions of a TEXTLAYOUT, while the drawing
 * tests count coloured pixels on a TextCanvas. Most expected sizes are multiples of one character
 * and one line of kTypewriter, so they follow the measured font instead of fixed numbers.
 */
#include <gmock/gmock.h>

#include "fielddata/text/formatted_text.h"
#include "fielddata/text/line_text.h"
#include "fielddata/text/link_area.h"
#include "fielddata/text/text_samples.h"
#include "fielddata/text/tip_drawing.h"

namespace {

using Lines = std::vector<std::string>;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// A height of 0 does not cut the layout, so the later lines come back too.
Lines Break(const std::string& text, int width) {
  const TEXTLAYOUT layout({}, kTypewriter, {width, 0}, text);
  Lines lines;
  for (const TEXTLINE& line : layout.GetAllLines()) {
    lines.push_back(StripFormatCodes(layout.GetBuffer().GetText(line.GetRange())));
  }
  return lines;
}

TEST(TextLayout, BreaksLines) {
  // The box holds five characters. Spaces at a break stay on the upper line and may hang over the
  // edge, so "ab cd " keeps six characters. A longer word is cut after five, and a carriage return
  // and a line feed each end a line.
  const std::pair<std::string, Lines> cases[] = {
      {"", {""}},
      {"ab cd ef", {"ab cd ", "ef"}},
      {"ab\r\ncd", {"ab\r", "\n", "cd"}},
      {"ab\n", {"ab\n", ""}},
      {"abcdefghijkl", {"abcde", "fghij", "kl"}},
      {"ab        cd", {"ab        ", "cd"}},
      {"  abcde", {"  ", "abcde"}},
      {"\tabcdefg", {"\t", "abcde", "fg"}},
      {"ab\tcdef", {"ab", "\tcdef"}},
      // The digits of these codes are a line feed, a carriage return and the end mark.
      {"a" + Code('r', 9) + Code('g', 12) + Code('b', 25) + "b cdef", {"ab ", "cdef"}},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(Break(text, BoxFor(5, 1).cx), lines) << text;

  // Text must be narrower than the box: five characters in exactly five widths still break, which
  // is why BoxFor adds 1.
  EXPECT_EQ(Break("ab cd", 5 * CharacterWidth()), (Lines{"ab ", "cd"}));
  // Without usable width a line still takes one character, so the layout reaches the end of the
  // text.
  EXPECT_EQ(Break("abc", -5), (Lines{"a", "b", "c", ""}));
  EXPECT_EQ(Break(std::string(401, ' ') + "a", 1000 * CharacterWidth()), (Lines{std::string(401, ' '), "a"}));
}

TEST(TextLayout, ALineIsAsHighAsItsTallestVisibleFont) {
  const auto height_of = [](const std::string& text) { return MeasureFormattedText({}, text, kTypewriter, {9000, 0}); };
  const std::string large = Code('P', 480);
  EXPECT_GT(height_of(large + "a"), LineHeight());
  EXPECT_EQ(height_of("a " + large + "b"), height_of(large + "a"));
  EXPECT_EQ(height_of("a" + large + "  "), LineHeight());
}

TEST(TextLayout, IsCutAfterTheLastLineThatFits) {
  EXPECT_EQ(MeasureFormattedText({}, "a\nb\nc\nd", kTypewriter, BoxFor(5, 2)), 2 * LineHeight());
  // The first line is kept even when the box is too low for it.
  EXPECT_EQ(MeasureFormattedText({}, "a\nb", kTypewriter, {500, 1}), LineHeight());

  TextStyle tight = kTypewriter;
  tight.line_height = 100;
  // The first line keeps its own height; the two after it add 100 each.
  EXPECT_EQ(MeasureFormattedText({}, "a\nb\nc", tight, BoxFor(5, 9)), LineHeight() + 200);
}

TEST(TextLayout, AlignsAndJustifies) {
  TextCanvas paper;
  paper.dc.SetPrinting(true);
  const int width = CharacterWidth();
  const auto x_of = [&](uint8_t alignment, const char* text, size_t position) {
    const TEXTLAYOUT layout({}, {kTypewriter.format, alignment}, {5 * width + 101, 0}, text);
    return LineText(layout, layout.GetAllLines().front(), paper.target).GetXOfPosition(position);
  };
  // The first line shows "a b c", five characters, which leaves 101 units over. Right alignment
  // puts all of them in front, centring puts 101 / 2 = 50 there, and justifying splits them over
  // two gaps as 51 and 50. The last line of a paragraph and a line of one word are not stretched.
  EXPECT_EQ(x_of(kAlignRight, "a b c dddd", 0), 101);
  EXPECT_EQ(x_of(kAlignCentre, "a b c dddd", 0), 50);
  EXPECT_EQ(x_of(kAlignJustified, "a b c dddd", 2), 2 * width + 51);
  EXPECT_EQ(x_of(kAlignJustified, "a b c dddd", 5), 5 * width + 101);
  EXPECT_EQ(x_of(kAlignJustified, "a b c\ndddd", 5), 5 * width);
  EXPECT_EQ(x_of(kAlignJustified, "abcde dddd", 5), 5 * width);
}

TEST(TextLayout, TheSameLinesStayInsideTheBoxAtEveryZoom) {
  const TEXTLAYOUT layout({}, {}, {2500, 9000},
                          "The quick brown fox jumps over the lazy dog, and it will do so again.");
  for (const int zoom : {25, 50, 75, 100, 133, 200}) {
    const TextCanvas screen(zoom);
    for (const TEXTLINE& line : layout.GetAllLines()) {
      EXPECT_LE(LineText(layout, line, screen.target).GetXOfPosition(line.GetWords().end), 2500) << zoom;
    }
  }
}

TEST(FormattedText, UnderlinesWordsOrEverythingButTheEndOfTheLine) {
  const auto ink_under = [](UnderlineKind kind, int character) {
    TextCanvas canvas;
    canvas.dc.SetPrinting(true);
    TextStyle style = kTypewriter;
    style.format.underline = kind;
    style.format.colour = kRed;
    DrawFormattedText(canvas.dc, {}, "a b", style, {CPoint(), BoxFor(9, 1)});
    // Count works in pixels, so the middle of the character is converted from twips. Character 1
    // is the space, where red can come only from the underline; character 3 lies past the text.
    const int x = canvas.dc.LPtoDP(CPoint(character * CharacterWidth() + CharacterWidth() / 2, 0)).x;
    return canvas.picture.Count(kRed, {x, 0, x + 1, 40});
  };
  EXPECT_EQ(ink_under(UnderlineKind::Words, 1), 0);
  EXPECT_EQ(ink_under(UnderlineKind::Single, 1), 1);
  EXPECT_EQ(ink_under(UnderlineKind::Double, 1), 2);
  EXPECT_EQ(ink_under(UnderlineKind::Single, 3), 0);
}

TEST(FormattedText, TurnsAboutTheCentreOfItsBoxAndLeavesTheDeviceAsItWas) {
  TextCanvas canvas;
  const HGDIOBJ font = GetCurrentObject(canvas.dc, OBJ_FONT);
  DrawFormattedText(canvas.dc, {}, "WW", {.format = {.colour = kRed}, .angle = 1800}, {0, 0, 3000, 3000});
  // Half a turn takes the words from the upper left corner of the box to the lower right, so the
  // left part stays white.
  EXPECT_EQ(canvas.picture.Count(kWhite, {0, 0, 150, 200}), 150 * 200);
  EXPECT_LT(canvas.picture.Count(kWhite, {150, 170, 200, 200}), 50 * 30);
  EXPECT_EQ(GetCurrentObject(canvas.dc, OBJ_FONT), font);
  EXPECT_EQ(GetTextColor(canvas.dc), RGB(0, 0, 0));
  EXPECT_EQ(GetTextAlign(canvas.dc), UINT{TA_LEFT | TA_TOP});
}

TEST(LinkAreas, CoverTheRunsWithASingleUnderline) {
  TextCanvas paper;
  paper.dc.SetPrinting(true);
  const std::string on = Code('U', 4);
  const std::string off = Code('U', 0);
  const std::string text = on + "a" + off + " " + on + "bb cccc dd" + off + " e " + on + "open";
  const int width = CharacterWidth();
  const int height = LineHeight();

  std::vector<HLINKAREA> areas = LayoutFormattedText(paper.target, text, kTypewriter, BoxFor(5, 9), 20);
  // The lines are "a bb ", "cccc ", "dd e " and "open". The second link therefore has a part of a
  // line, a whole line across the box and another part. The last run is never switched off and
  // gives no area.
  ASSERT_EQ(areas.size(), 2u);
  EXPECT_EQ(areas[1].first_line, CRect(2 * width, 0, 5 * width, height));
  EXPECT_EQ(areas[1].whole_lines, CRect(0, height, 5 * width + 1, 2 * height));
  EXPECT_EQ(areas[1].last_line, CRect(0, 2 * height, 2 * width, 3 * height));

  areas[0].Offset(10, 10);
  EXPECT_TRUE(areas[0].HitTest({10, 10}));
  EXPECT_FALSE(areas[0].HitTest({10 + width, 10}));
  // A link within one line has no whole lines, and Offset must leave that rectangle null.
  EXPECT_TRUE(areas[0].whole_lines.IsRectNull());
  EXPECT_EQ(LayoutFormattedText(paper.target, text, kTypewriter, BoxFor(5, 9), 1).size(), 1u);
}

TEST(TwipsMapping, GivesThePreviousMappingBack) {
  TextCanvas canvas(50);
  canvas.dc.SetViewportOrg({3, 4});
  const int inch = canvas.dc.GetDeviceCaps(LOGPIXELSX);
  {
    const TWIPSMAPPING twips(canvas.dc);
    EXPECT_EQ(canvas.dc.LPtoDP(CPoint(1440, 0)), CPoint(inch, 0));
  }
  EXPECT_EQ(canvas.dc.LPtoDP(CPoint(1440, 0)), CPoint(inch / 2 + 3, 4));
}

}  // namespace
