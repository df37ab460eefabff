#include <algorithm>
#include <climits>
#include <utility>

#include "fielddata/text/editing/text_engine.h"
#include "fielddata/text/line_text.h"

TEXTENGINE::TEXTENGINE(ITipTarget& owner, PrinterRef printer, const TextStyle& style, CSize box, std::string_view text)
    : owner_(owner), layout_(printer, style, box, text) {
  Relayout();
  NoteGivenRoom();
  SetCaretPosition(0);
}

// A new look or box changes the room that the text takes, so what it takes then counts as given.
void TEXTENGINE::SetDefaultFormat(const CHARFORMAT& format) {
  layout_.SetCharFormat(format);
  RelayoutAfresh();
  NoteGivenRoom();
}

bool TEXTENGINE::SetAlignment(uint8_t alignment) {
  if (layout_.SetAlignment(alignment) == alignment) return false;
  RelayoutAfresh();
  NoteGivenRoom();
  return true;
}

// The window sets its box again whenever it is placed, mostly unchanged: that must not take away room made by editing.
void TEXTENGINE::SetBox(CSize box) {
  const bool resized = box != layout_.GetBox();
  layout_.SetBox(box);
  RelayoutAfresh();
  if (resized) NoteGivenRoom();
}

void TEXTENGINE::RelayoutAfresh() {
  painted_.clear();
  Relayout();
}

// The place where a line wraps belongs to the line after it.
size_t TEXTENGINE::LineIndexOf(size_t position) const {
  const auto begin_of = [](const TEXTLINE& line) { return line.GetRange().begin; };
  return std::ranges::upper_bound(lines_, position, {}, begin_of) - lines_.begin() - 1;
}

size_t TEXTENGINE::BehindCodes(size_t position) const {
  TEXTCURSOR cursor = CursorAt(position);
  cursor.SkipCodes();
  return cursor.GetOffset();
}

// What is typed where the format changes continues the text before it, except at the start of a paragraph.
CHARFORMAT TEXTENGINE::TypingFormatAt(size_t position) const {
  TEXTCURSOR run_start = CursorAt(position);
  const CHARFORMAT here = run_start.GetFormat();
  run_start.BackToCodeRunStart(false);
  const size_t before = run_start.GetOffset();
  return before == position || run_start.AtParagraphStart() ? here : FormatAt(before);
}

CRect TEXTENGINE::GetCaretRect(const TEXTDRAWTARGET& target) const {
  const TEXTLINE& line = GetCaretLine();
  const int x = LineText(layout_, line, target).GetXOfPosition(caret_);
  const LineMetrics font = layout_.GetMetrics(typing_format_);
  if (layout_.GetStyle().line_height == kAutomaticLineHeight && font.height > line.GetMetrics().height) {
    return {x, line.GetTop(), x, line.GetBottom()};
  }
  return {CPoint(x, line.GetBaseline() - font.ascent), CSize(0, font.height)};
}

size_t TEXTENGINE::PositionAtPoint(const TEXTDRAWTARGET& target, CPoint point) const {
  const CSize box = layout_.GetBox();
  const int y = std::min(point.y, box.cy - 1);
  const auto line = std::find_if(lines_.begin(), lines_.end() - 1, [&](auto& each) { return y < each.GetBottom(); });
  return LineText(layout_, *line, target).GetPositionAtX(std::min(point.x, box.cx));
}

void TEXTENGINE::PlaceCaretAtPoint(const TEXTDRAWTARGET& target, CPoint point) {
  SetCaretPosition(PositionAtPoint(target, point));
}

void TEXTENGINE::SelectRange(TextRange range) {
  anchor_ = BehindCodes(range.begin);
  caret_ = BehindCodes(range.end);
  snapped_word_.reset();
  typing_format_ = TypingFormatAt(caret_);
}

void TEXTENGINE::SelectWord() {
  TEXTCURSOR begin = CursorAt(caret_);
  TEXTCURSOR end = begin;
  if (!begin.IsWordStart()) begin.WordLeft(true);
  if (!end.IsAfterWord()) end.WordRight(true);
  SelectRange({begin.GetOffset(), end.GetOffset()});
  snapped_word_ = GetSelection();
}

void TEXTENGINE::ExtendSelection(size_t position) {
  if (snapped_word_) {
    TEXTCURSOR cursor = CursorAt(position);
    if (position < snapped_word_->begin) {
      if (!cursor.IsWordStart()) cursor.WordLeft(true);
      anchor_ = snapped_word_->end;
      position = cursor.GetOffset();
    } else {
      if (!cursor.IsAfterWord()) cursor.WordRight(true);
      anchor_ = snapped_word_->begin;
      position = std::max(cursor.GetOffset(), snapped_word_->end);
    }
  }
  caret_ = BehindCodes(position);
  typing_format_ = TypingFormatAt(caret_);
}

bool TEXTENGINE::HandleKey(const CaretKey& key, const TEXTDRAWTARGET& target) {
  if (!key.shift && HasSelection() && (key.key == VK_LEFT || key.key == VK_RIGHT)) {
    SetCaretPosition(key.key == VK_LEFT ? GetSelection().begin : GetSelection().end);
    return true;
  }
  const size_t from = caret_;
  size_t to = BehindCodes(FindDestination(key, target));
  // Words out of sight are not stepped into; the end of the text is always reached, even where a value is too wide for
  // its box, so that all of it can be read and shortened.
  if (key.control && key.key != VK_END && !layout_.Shows(lines_[LineIndexOf(to)])) to = from;

  if (key.shift) {
    ExtendSelection(to);
  } else {
    SetCaretPosition(to);
  }
  return to != from;
}

size_t TEXTENGINE::FindDestination(const CaretKey& key, const TEXTDRAWTARGET& target) const {
  const size_t index = LineIndexOf(caret_);
  const auto text_of = [&](size_t line) { return LineText(layout_, lines_[line], target); };
  const auto straight_into = [&](size_t line) {
    return text_of(line).GetPositionAtX(text_of(index).GetXOfPosition(caret_));
  };

  TEXTCURSOR cursor = CursorAt(caret_);
  switch (key.key) {
    case VK_LEFT:
      key.control ? cursor.WordLeft(false) : cursor.StepBack();
      return cursor.GetOffset();
    case VK_RIGHT:
      key.control ? cursor.WordRight(false) : cursor.StepForward();
      return cursor.GetOffset();
    case VK_UP:
      return key.control || index == 0 ? caret_ : straight_into(index - 1);
    case VK_DOWN:
      return key.control || lines_[index].IsLast() ? caret_ : straight_into(index + 1);
    case VK_HOME:
      return key.control ? 0 : lines_[LinesSeenAsOne(index).first].GetStart().GetOffset();
    case VK_END:
      return key.control ? buffer().End() : text_of(LinesSeenAsOne(index).second).GetPositionAtX(INT_MAX);
    default:
      return caret_;
  }
}

// In a box that shows a single line, a paragraph that wraps out of sight is all one line to the user, as a value too
// wide for its field is.
std::pair<size_t, size_t> TEXTENGINE::LinesSeenAsOne(size_t index) const {
  size_t first = index;
  size_t last = index;
  if (lines_.size() > 1 && !layout_.Shows(lines_[1])) {
    while (first > 0 && lines_[first - 1].IsWrapped()) --first;
    while (lines_[last].IsWrapped() && !lines_[last].IsLast()) ++last;
  }
  return {first, last};
}
