/*
 * Builds the characters of one line with the widths and edges they have on one target, and
 * converts between text positions and x. BuildText fills the runs, characters, positions and
 * widths, and ApplyLineAlignment then adjusts the spaces and gives the left edge. The edges are
 * summed last, since they depend on both. Positions and widths run parallel to the characters,
 * while the edges have one entry more.
 */
#include "fielddata/text/line_text.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <utility>

namespace {

CharWidths GetTargetWidths(const TEXTLAYOUT& layout, const TEXTDRAWTARGET& target, const CHARFORMAT& format) {
  if (target.dc.IsPrinting()) return layout.GetPrinterWidths(format);
  return GetFontCache().GetDeviceCharWidths(target.dc.attribute_hdc(), target.device.kind, layout.GetPrinter(), format,
                                            layout.GetStyle().angle);
}

}  // namespace

LineText::LineText(const TEXTLAYOUT& layout, const TEXTLINE& line, const TEXTDRAWTARGET& target) {
  BuildText(layout, line, target);
  edges_.reserve(widths_.size() + 1);
  edges_.push_back(ApplyLineAlignment(layout, line));
  for (const int width : widths_) edges_.push_back(edges_.back() + width);
}

void LineText::BuildText(const TEXTLAYOUT& layout, const TEXTLINE& line, const TEXTDRAWTARGET& target) {
  const size_t end = line.GetRange().end + (line.IsLast() ? 1 : 0);
  // The range counts the bytes of codes too, so this is enough for all characters. Growing step by
  // step would use up the room, which takes nothing back.
  positions_.reserve(end - line.GetRange().begin);
  widths_.reserve(positions_.capacity());
  characters_.reserve(positions_.capacity());

  CharWidths widths{};
  int total = 0;
  bool starts_run = true;
  for (TEXTCURSOR cursor = line.GetStart(); cursor.GetOffset() < end;) {
    if (cursor.AtCode()) {
      starts_run = true;
    } else {
      // A run opens only at a character, so several codes in a row leave no empty runs.
      if (std::exchange(starts_run, false)) {
        runs_.push_back({layout.ResolveCharFormat(cursor.GetFormat()), characters_.size()});
        widths = GetTargetWidths(layout, target, runs_.back().format);
      }
      ++runs_.back().count;
      characters_ += cursor.AtVisibleCharacter() ? cursor.Peek() : ' ';
      positions_.push_back(cursor.GetOffset());
      // From kFarAway on characters get no width, which stops the total from growing towards an
      // overflow.
      widths_.push_back(total < kFarAway ? widths[static_cast<unsigned char>(characters_.back())] : 0);
      total += widths_.back();
    }
    if (!cursor.Advance()) break;
  }
}

// Answers the x of the first character.
int LineText::ApplyLineAlignment(const TEXTLAYOUT& layout, const TEXTLINE& line) {
  const size_t first = IndexOf(line.GetWords().begin);
  const size_t end = IndexOf(line.GetWords().end);
  const int spare = layout.GetBox().cx - std::accumulate(widths_.begin(), widths_.begin() + end, 0);
  const uint8_t alignment = layout.GetStyle().alignment;

  // A line too wide for the box is squeezed under any alignment. Without spaces it falls through,
  // and a negative spare moves a right-aligned or centred line out to the left.
  const bool fills_box = spare < 0 || (alignment == kAlignJustified && line.IsWrapped());
  if (fills_box && SpreadOverSpaces(first, end, spare)) return 0;
  if (alignment == kAlignRight) return spare;
  return alignment == kAlignCentre ? spare / 2 : 0;
}

// False when there is no space among those characters.
bool LineText::SpreadOverSpaces(size_t first, size_t end, int amount) {
  const int spaces = static_cast<int>(std::count(characters_.begin() + first, characters_.begin() + end, ' '));
  if (spaces == 0) return false;
  // Spreading -7 over three spaces gives each -2, and the remainder of 1 makes the first -3.
  int remainder = std::abs(amount % spaces);
  for (size_t index = first; index < end; ++index) {
    if (characters_[index] != ' ') continue;
    widths_[index] += amount / spaces;
    if (remainder-- > 0) widths_[index] += amount < 0 ? -1 : 1;
  }
  return true;
}

size_t LineText::IndexOf(size_t position) const {
  // A position inside a code finds the next character, and one behind the line gives the count of
  // characters, which is still a valid index into the edges.
  return std::lower_bound(positions_.begin(), positions_.end(), position) - positions_.begin();
}

int LineText::GetXOfPosition(size_t position) const { return edges_[IndexOf(position)]; }

size_t LineText::GetPositionAtX(int x) const {
  // Stopping at the last character makes any x beyond the line answer its position. An x exactly
  // on an edge belongs to the character on its right.
  size_t index = 0;
  while (index + 1 < positions_.size() && x >= edges_[index + 1]) ++index;
  return positions_[index];
}
