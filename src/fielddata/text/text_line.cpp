#include "fielddata/text/text_line.h"

#include <algorithm>
#include <cstdint>

#include "fielddata/text/text_layout.h"

namespace {

// More spaces than these make a line of their own.
constexpr int kMostLeadingSpaces = 400;

// Walks along a line and adds up the printer's widths of what it passes.
class LineScanner {
 public:
  LineScanner(const TEXTLAYOUT& layout, const TEXTCURSOR& start)
      : layout_(layout), cursor_(start), widths_(layout.GetPrinterWidths(start.GetFormat())) {}

  const TEXTCURSOR& cursor() const { return cursor_; }
  int64_t width() const { return width_; }
  bool IsFull() const { return width_ >= layout_.GetBox().cx; }
  bool IsOverfull() const { return width_ > layout_.GetBox().cx; }

  // Passes a character, or a whole run of codes.
  void Pass() {
    if (cursor_.AtCode()) {
      cursor_.ApplyCodes();
      widths_ = layout_.GetPrinterWidths(cursor_.GetFormat());
    } else {
      width_ += widths_[cursor_.AtVisibleCharacter() ? static_cast<unsigned char>(cursor_.Peek()) : ' '];
      cursor_.Advance();
    }
  }

  // Answers how many there were.
  int PassSpaces() {
    int count = 0;
    for (; cursor_.Peek() == ' ' || cursor_.AtCode(); Pass()) count += cursor_.Peek() == ' ';
    return count;
  }

  // False when the word does not end strictly inside the line.
  bool PassWord() {
    while (!IsFull() && (cursor_.AtVisibleCharacter() || cursor_.AtCode())) Pass();
    return !IsFull();
  }

 private:
  const TEXTLAYOUT& layout_;
  TEXTCURSOR cursor_;
  CharWidths widths_;
  int64_t width_ = 0;
};

// Where a word that is wider than the line is broken: before the character that reaches the edge, unless that is one
// of the first two.
TEXTCURSOR BreakWord(const TEXTLAYOUT& layout, const TEXTCURSOR& start) {
  LineScanner scanner(layout, start);
  for (int passed = 0;; ++passed) {
    const TEXTCURSOR before = scanner.cursor();
    if (!before.AtVisibleCharacter() && !before.AtCode()) return before;
    scanner.Pass();
    if (scanner.IsFull()) return passed < 2 ? scanner.cursor() : before;
  }
}

}  // namespace

int64_t WidthOnOneLine(const TEXTLAYOUT& layout, const TEXTCURSOR& start) {
  LineScanner scanner(layout, start);
  while (!scanner.cursor().AtEnd()) scanner.Pass();
  return scanner.width();
}

void LineMetrics::Raise(const LineMetrics& other) {
  height = std::max(height, other.height);
  ascent = std::max(ascent, other.ascent);
  descent = std::max(descent, other.descent);
}

TEXTLINE::TEXTLINE(const TEXTLAYOUT& layout, const TEXTCURSOR& raw_start, int top)
    : raw_start_(raw_start.GetOffset()), start_(raw_start), end_(raw_start), top_(top) {
  start_.ApplyCodes();
  Measure(layout);

  const int fixed_height = layout.GetStyle().line_height;
  if (fixed_height == kAutomaticLineHeight) {
    metrics_ = MeasureHeight(layout, raw_start);
    return;
  }
  // The first line moves down by what it lacks, so that the top of its letters stays inside the box.
  if (raw_start_ == 0) top_ += std::max(0, MeasureHeight(layout, raw_start).height - fixed_height);
  const int descent = layout.GetMetrics(CHARFORMAT::AllMixed()).descent;
  metrics_ = {fixed_height, fixed_height - descent, descent};
}

TEXTLINE TEXTLINE::Next(const TEXTLAYOUT& layout) const { return {layout, end_, std::min(GetBottom(), kFarAway)}; }

void TEXTLINE::Measure(const TEXTLAYOUT& layout) {
  LineScanner scanner(layout, start_);
  const bool only_spaces = scanner.PassSpaces() > kMostLeadingSpaces || scanner.IsOverfull();
  const size_t first_word = scanner.cursor().GetOffset();

  end_ = scanner.cursor();
  wrapped_ = !only_spaces;
  while (wrapped_ && scanner.PassWord()) {
    end_ = scanner.cursor();
    if (end_.AtLineBreak() || end_.AtEnd()) {
      wrapped_ = false;
    } else {
      scanner.Pass();
      scanner.PassSpaces();
    }
  }

  if (end_.GetOffset() == start_.GetOffset() && start_.AtVisibleCharacter()) {
    end_ = BreakWord(layout, start_);
    words_ = {first_word, end_.GetOffset()};
    return;
  }
  words_ = {first_word, end_.GetOffset()};
  while (end_.Peek() == ' ' || end_.AtCode()) end_.Advance();
  last_ = end_.AtEnd();
  // A line that would be empty takes the separator, a tab for instance, behind which no word fits.
  if (end_.AtLineBreak() || end_.GetOffset() == start_.GetOffset()) end_.Advance();
}

LineMetrics TEXTLINE::MeasureHeight(const TEXTLAYOUT& layout, TEXTCURSOR cursor) const {
  const LineMetrics at_start = layout.GetMetrics(cursor.GetFormat());
  LineMetrics current = at_start;
  LineMetrics of_all = at_start;
  LineMetrics of_visible;
  LineMetrics since_visible;  // Counts only if another visible character follows.
  bool any_visible = false;
  while (cursor.GetOffset() < end_.GetOffset()) {
    if (cursor.AtCode()) {
      cursor.ApplyCodes();
      current = layout.GetMetrics(cursor.GetFormat());
      of_all.Raise(current);
      if (any_visible) since_visible.Raise(current);
      continue;
    }
    if (cursor.AtVisibleCharacter()) {
      if (!any_visible) since_visible = current;
      any_visible = true;
      of_visible = since_visible;
    }
    cursor.Advance();
  }
  if (any_visible) return of_visible;
  return last_ ? at_start : of_all;
}
