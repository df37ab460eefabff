/*
 * Tests the engine beneath the editor window by calling it directly, with a box that limits how
 * much text fits. Edit makes the engine, keys and edits change its text, selection and caret, and
 * the results are compared as text with its format codes or with the codes stripped. One test sets
 * thousands of random edits against a simple list of letters, and another compares partial
 * painting with a full repaint. The last covers the separate calculation that scrolls the caret
 * into view.
 */
#include "fielddata/text/editing/text_engine.h"

#include <gmock/gmock.h>

#include <random>

#include "fielddata/text/editing/caret_scrolling.h"
#include "fielddata/text/recording_owner.h"
#include "fielddata/text/text_samples.h"

namespace {

class TextEngine : public testing::Test {
 protected:
  TEXTENGINE& Edit(const std::string& text, CSize box = BoxFor(40, 9)) {
    // The previous engine is destroyed here, so a reference from an earlier call must not be used
    // any more.
    return engine_.emplace(owner_, PrinterRef(), kTypewriter, box, text);
  }

  bool Key(UINT key, bool control = false, bool shift = false) {
    return engine_->HandleKey({key, control, shift}, canvas_.target);
  }

  std::string Selected() const {
    return StripFormatCodes(engine_->GetLayout().GetBuffer().GetText(engine_->GetSelection()));
  }

  RecordingOwner owner_;
  TextCanvas canvas_;
  std::optional<TEXTENGINE> engine_;
};

TEST_F(TextEngine, KeepsItsCodesMinimal) {
  TEXTENGINE& engine = Edit(Code('B', 1) + "ab");
  Key(VK_RIGHT);
  // With nothing selected, the format applies to what is typed next. The codes around "xy" appear
  // with the letters and vanish with them.
  engine.SetFormat(Only(&CHARFORMAT::bold, 0));
  engine.InsertChar('x');
  engine.InsertChar('y');
  EXPECT_EQ(engine.GetText(), Code('B', 1) + "a" + Code('B', 2) + "xy" + Code('B', 1) + "b");
  engine.DeleteBackward();
  engine.DeleteBackward();
  EXPECT_EQ(engine.GetText(), Code('B', 1) + "ab");
  engine.SelectAll();
  engine.DeleteSelection();
  EXPECT_EQ(engine.GetText(), "");
}

TEST_F(TextEngine, TypingContinuesTheTextBeforeAndLeavesBarriersInPlace) {
  TEXTENGINE& engine = Edit("a" + Code('B', 1) + Code('O', 0) + "b");
  Key(VK_RIGHT);
  engine.InsertChar('x');
  // The caret stands between "a" and the codes, and the new letter goes directly after "a", so it
  // is not bold.
  EXPECT_EQ(engine.GetText(), "ax" + Code('B', 1) + Code('O', 0) + "b");
}

TEST_F(TextEngine, MovesTheCaret) {
  const TEXTENGINE& engine = Edit("one two three\nfour", BoxFor(8, 3));
  const struct {
    // The lines are "one two " from 0, "three" from 8 and "four" from 14. Down from 3 therefore
    // gives 11, and Home from 7 gives 0. The key handler must answer true only when the caret has
    // moved.
    UINT key;
    bool control;
    size_t caret;
  } steps[] = {{VK_LEFT, false, 0}, {VK_UP, false, 0},   {VK_RIGHT, true, 3},   {VK_DOWN, false, 11},
               {VK_DOWN, true, 11}, {VK_END, false, 13}, {VK_RIGHT, false, 14}, {VK_DOWN, false, 14},
               {VK_LEFT, true, 8},  {VK_LEFT, false, 7}, {VK_HOME, false, 0},   {VK_END, true, 18},
               {VK_HOME, true, 0}};
  for (const auto& step : steps) {
    const size_t before = engine.GetCaret();
    EXPECT_EQ(Key(step.key, step.control), step.caret != before);
    EXPECT_EQ(engine.GetCaret(), step.caret) << "key " << step.key << " from " << before;
  }
}

TEST_F(TextEngine, ADoubleClickSelectsAndExtendsByWholeWords) {
  TEXTENGINE& engine = Edit("one two three");
  engine.SetCaretPosition(5);
  engine.SelectWord();
  EXPECT_EQ(Selected(), "two");
  engine.ExtendSelection(9);
  EXPECT_EQ(Selected(), "two three");
  // The word that was double-clicked stays selected when the end moves to its other side.
  engine.ExtendSelection(1);
  EXPECT_EQ(Selected(), "one two");
}

TEST_F(TextEngine, ALineBreakEndsTheWordsAndFormatsOfItsParagraph) {
  for (const std::string line_break : {"\n", "\r\n", "\r"}) {
    SCOPED_TRACE(line_break == "\n" ? "LF" : line_break == "\r" ? "CR" : "CR LF");
    const size_t start = 7 + line_break.size();  // Of "three".
    // A click on the first letter and one inside the word must select the same word, without the
    // line break before it.
    for (const size_t caret : {start, start + 2}) {
      TEXTENGINE& engine = Edit("one two" + line_break + "three four");
      engine.SetCaretPosition(caret);
      engine.SelectWord();
      EXPECT_EQ(Selected(), "three");
      engine.InsertChar('X');
      EXPECT_EQ(engine.GetText(), "one two" + line_break + "X four");
    }

    TEXTENGINE& words = Edit("one" + line_break + "three");
    words.SetCaretPosition(3 + line_break.size() + 2);
    EXPECT_TRUE(words.DeletePreviousWord());
    EXPECT_EQ(words.GetText(), "one" + line_break + "ree");
    // At the start of a line the break itself is deleted, and CR LF goes as one.
    EXPECT_TRUE(words.DeletePreviousWord());
    EXPECT_EQ(words.GetText(), "oneree");

    TEXTENGINE& bold = Edit("one" + line_break + Code('B', 1) + "two");
    bold.SetCaretPosition(3 + line_break.size());
    bold.InsertChar('X');
    // At the start of a paragraph there is no text before to continue, so the letter goes behind
    // the code and becomes bold.
    EXPECT_EQ(bold.GetText(), "one" + line_break + Code('B', 1) + "Xtwo");
  }
}

TEST_F(TextEngine, AValueThatOverflowsCanOnlyBeShortened) {
  TEXTENGINE& engine = Edit("one two three", BoxFor(5, 1));
  // The text needs three lines and the box has one. Additions are refused, but a deletion is
  // accepted even though the rest still does not fit.
  EXPECT_FALSE(engine.InsertChar('x'));
  EXPECT_TRUE(engine.DeleteForward());
  EXPECT_EQ(engine.GetText(), "ne two three");
  for (const bool control : {false, true}) {
    Key(VK_HOME, true);
    EXPECT_TRUE(Key(VK_END, control));
    EXPECT_EQ(engine.GetCaret(), engine.GetText().size());
  }
  Key(VK_HOME, true);

  // When the owner lets the box grow, the same insertion succeeds.
  owner_.may_grow = true;
  EXPECT_TRUE(engine.InsertChar('x'));
  EXPECT_EQ(engine.GetTextHeight(), 3 * LineHeight());
}

TEST_F(TextEngine, InsertsAsMuchOfALongTextAsFits) {
  TEXTENGINE& engine = Edit("", BoxFor(100, 30));
  EXPECT_EQ(engine.InsertFormattedText(Code('r', 200) + std::string(12000, 'x')), TEXTENGINE::Inserted::Part);
  // The box holds 100 times 30 letters. Codes take no room in it, though they lengthen the stored
  // text.
  EXPECT_EQ(StripFormatCodes(engine.GetText()).size(), 3000u);
  EXPECT_EQ(engine.GetText().size(), 3000 + 4 * kFormatCodeSize);
  // The box is full, but a text of control characters alone still counts as wholly inserted.
  EXPECT_EQ(engine.InsertText("\r\t\x1B\x1A"), TEXTENGINE::Inserted::All);
}

TEST_F(TextEngine, OffersWordsToASpellChecker) {
  TEXTENGINE& engine = Edit("a 12b3 i" + Code('B', 1) + "t's i overlong re-do");
  // The word is found across the code in its middle. "12b3" is passed over for its digits, and
  // "overlong" later because its 8 letters exceed the limit of 7.
  EXPECT_EQ(engine.NextCheckWord(7), "it");
  EXPECT_EQ(engine.NextCheckWord(7), "i");
  // The line break is dropped from the replacement, and the search goes on behind the new word.
  engine.ReplaceCheckWord("we\r");
  EXPECT_EQ(engine.NextCheckWord(7), "re-do");
  engine.SelectCheckWord();
  EXPECT_EQ(Selected(), "re-do");
  EXPECT_EQ(engine.NextCheckWord(7), std::nullopt);
  engine.StripCodes();
  EXPECT_EQ(engine.GetText(), "a 12b3 it's we overlong re-do");
}

// The text as a plain list of characters, each with its own format.
using Letters = std::vector<std::pair<char, CHARFORMAT>>;

Letters ReadLetters(std::string_view text, const CHARFORMAT& format = CHARFORMAT::AllMixed()) {
  const TEXTBUFFER buffer(text);
  Letters letters;
  for (TEXTCURSOR cursor(buffer, format); !cursor.AtEnd(); cursor.Advance()) {
    // Members left unset are filled from the typewriter format, so letters compare equal when they
    // look equal, however their codes are written.
    if (!cursor.AtCode())
      letters.emplace_back(cursor.Peek(), ResolveCharFormat(cursor.GetFormat(), kTypewriter.format));
  }
  return letters;
}

TEST_F(TextEngine, RandomEditsAgreeWithAPlainModel) {
  // Among their digits are the end mark, ESC, CR and LF.
  const CHARFORMAT changes[] = {Only(&CHARFORMAT::bold, 1),     Only(&CHARFORMAT::bold, 0),
                                Only(&CHARFORMAT::size, 280),   Only(&CHARFORMAT::size, 281),
                                Only(&CHARFORMAT::size, 240),   Only(&CHARFORMAT::colour, RGB(9, 12, 26)),
                                Only(&CHARFORMAT::colour, 0),   Only(&CHARFORMAT::typeface, 1),
                                Only(&CHARFORMAT::typeface, 2), Only(&CHARFORMAT::strike_out, 1),
                                Only(&CHARFORMAT::italic, 1),   Only(&CHARFORMAT::underline, UnderlineKind::Words)};
  const UINT keys[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_HOME, VK_END};
  // A fixed seed gives the same edits in every run, so a failing step can be repeated.
  std::mt19937 random(6);
  const auto pick = [&](const auto& choices) { return choices[random() % std::size(choices)]; };

  TEXTENGINE& engine = Edit("", BoxFor(16, 6));
  Letters model;
  int refusals = 0;
  for (int step = 0; step < 6000; ++step) {
    // Turns an offset in the text, which counts code bytes, into an index in the model, which
    // counts letters only.
    const auto index_of = [&](size_t position) { return ReadLetters(engine.GetText().substr(0, position)).size(); };
    const size_t begin = index_of(engine.GetSelection().begin);
    const size_t end = index_of(engine.GetSelection().end);
    ASSERT_EQ(engine.HasSelection(), begin != end) << "step " << step;
    // Each edit becomes the replacement of a range of letters, after which the caret must stand
    // behind the new ones.
    const auto replace = [&](size_t from, size_t to, const Letters& letters) {
      model.insert(model.erase(model.begin() + from, model.begin() + to), letters.begin(), letters.end());
      EXPECT_EQ(index_of(engine.GetCaret()), from + letters.size()) << "step " << step;
    };

    const unsigned action = random() % 20;
    if (action < 9) {
      // The letter is noted with its format before the call, since inserting may change the
      // current format. The two spaces make words and line breaks more frequent.
      const Letters typed{{pick(std::string_view("abcdefgh\xE9  \n")), engine.GetFormat()}};
      // A refused letter leaves the model alone, and the comparison at the end of the step shows
      // whether the engine did the same.
      engine.InsertChar(typed[0].first) ? replace(begin, end, typed) : void(++refusals);
    } else if (action < 14) {
      Key(pick(keys), random() % 4 == 0, random() % 3 == 0);
    } else if (action < 16) {
      const CHARFORMAT change = pick(changes);
      // A refused change skips the checks of this step; the next step that gets to them compares
      // the whole text.
      if (!engine.SetFormat(change)) continue;
      // Without a selection the range is empty, so only the typing format changes.
      for (size_t index = begin; index < end; ++index) model[index].second.MergeFrom(change);
    } else if (action < 17) {
      // What the text leaves unset comes from the caret.
      const std::string text = EncodeFormatChange(CHARFORMAT::AllMixed(), pick(changes)) + "p";
      const Letters pasted = ReadLetters(text, engine.GetFormatAt(engine.GetSelection().begin));
      if (engine.InsertFormattedText(text) == TEXTENGINE::Inserted::All) replace(begin, end, pasted);
    } else if (begin != end) {
      if (engine.DeleteSelection()) replace(begin, end, {});
    } else if (action < 18) {
      // A deletion at the caret must succeed exactly when there is a letter on that side.
      ASSERT_EQ(engine.DeleteForward(), end < model.size());
      if (end < model.size()) replace(end, end + 1, {});
    } else {
      ASSERT_EQ(engine.DeleteBackward(), begin > 0);
      if (begin > 0) replace(begin - 1, begin, {});
    }
    ASSERT_EQ(ReadLetters(engine.GetText()), model) << "step " << step;
    ASSERT_EQ(MakeWellFormed(engine.GetText()), engine.GetText());
    // Bounds the growth of codes: at most nine for each letter and nine more at the end, however
    // often formats were changed.
    ASSERT_LE(engine.GetText().size(), (model.size() + 1) * (1 + 9 * kFormatCodeSize));
  }
  // Makes sure that the edits really reached the limit of the box.
  EXPECT_GT(refusals, 0);
}

TEST_F(TextEngine, PaintsOnlyTheLinesThatChange) {
  const CSize box = BoxFor(12, 6);
  TEXTENGINE& engine = Edit("one two three four five\nsix seven", box);
  const auto expect_as_if_repainted = [&](const char* after) {
    // Paints only what changed onto the old picture, which must then equal a full painting on an
    // empty canvas.
    engine.Paint(canvas_.target, box, false);
    const TextCanvas fresh;
    engine.Paint(fresh.target, box, true);
    EXPECT_TRUE(canvas_.picture == fresh.picture) << after;
  };
  engine.Paint(canvas_.target, box, true);
  engine.InsertText("a longer start ");
  expect_as_if_repainted("inserting");
  Key(VK_DOWN, false, true);
  expect_as_if_repainted("selecting");
  engine.DeleteSelection();
  expect_as_if_repainted("deleting");

  const CPoint on_last_line(box.cx / 2, engine.GetTextHeight() - LineHeight() / 2);
  // The red dot marks the last line. It survives only if typing in the first line leaves the last
  // one unpainted.
  SetPixel(canvas_.dc, on_last_line.x, on_last_line.y, RGB(255, 0, 0));
  Key(VK_HOME, true);
  engine.InsertChar('x');
  engine.Paint(canvas_.target, box, false);
  EXPECT_EQ(GetPixel(canvas_.dc, on_last_line.x, on_last_line.y), RGB(255, 0, 0));
}

TEST(CaretScrolling, BringsTheCaretIntoTheVisiblePart) {
  using enum CaretDirection;
  const CRect middle(1000, 1000, 3000, 2000);
  const CRect whole(0, 0, 4990, 4990);
  const struct {
    CPoint caret;
    CaretDirection direction;
    CRect visible;
    CSize expected;
  } cases[] = {
      {{2000, 1200}, Right, middle, {0, 0}},   {{2900, 1200}, Right, middle, {360, 0}},
      {{2900, 1200}, Left, middle, {0, 0}},    {{3500, 1200}, Right, middle, {860, 0}},
      {{900, 1200}, Left, middle, {-460, 0}},  {{3500, 1900}, Still, middle, {0, 212}},
      {{2000, 900}, Still, middle, {0, -172}}, {{6000, 6000}, Right, whole, {0, 0}},
  };
  for (const auto& each : cases) {
    // A caret at 3500 is 500 beyond the right edge, and 360 more gives 860. Below, 1900 plus its
    // height of 240 is 140 too far, and 72 more gives 212. Sideways scrolling happens only toward
    // the direction of movement, so Still gives 0 there. A caret outside the box asks for nothing
    // once the box is in view to within 10 of its edge.
    EXPECT_EQ(ScrollForCaret({each.caret, CSize(0, 240)}, each.direction, {5000, 5000}, each.visible, 15),
              each.expected)
        << each.caret.x << ", " << each.caret.y;
  }
}

}  // namespace
