/*
 * Paints the lines that the box shows, redrawing as few as it can. Paint describes each shown line
 * and compares the result with painted_, the descriptions from the last painting; unless
 * everything is redrawn, equal lines are left alone. Emptying painted_ therefore leads to a full
 * redraw.
 */
#include <algorithm>
#include <utility>

#include "fielddata/text/editing/text_engine.h"
#include "fielddata/text/line_painter.h"

TEXTENGINE::PaintedLine TEXTENGINE::Describe(const TEXTLINE& line) const {
  const TextRange range = line.GetRange();
  const auto inside = [&](size_t position) { return std::clamp(position, range.begin, range.end) - range.begin; };
  // In a line from 10 to 20, a selection from 15 to 30 becomes 5 to 10. One that misses the line
  // clamps to nothing and is stored as the default range, so moving it elsewhere does not repaint
  // this line.
  const TextRange selection{inside(GetSelection().begin), inside(GetSelection().end)};
  return {.bytes = std::string(buffer().GetText(range)),
          .format = line.GetStart().GetFormat(),
          .top = line.GetTop(),
          .bottom = line.GetBottom(),
          .wrapped = line.IsWrapped(),
          .last = line.IsLast(),
          .selection = selection.empty() ? TextRange() : selection};
}

void TEXTENGINE::Paint(const TEXTDRAWTARGET& target, CSize area, bool repaint_all) {
  std::vector<PaintedLine> shown;
  for (const TEXTLINE& line : lines_) {
    if (!layout_.Shows(line)) break;
    shown.push_back(Describe(line));
  }
  if (!repaint_all && shown == painted_) return;
  const std::vector<PaintedLine> before = std::exchange(painted_, std::move(shown));

  // Lines of a fixed height may reach into each other, so none of them can be erased by itself.
  const bool all = repaint_all || before.empty() || layout_.GetStyle().line_height != kAutomaticLineHeight;
  const int bottom = painted_.back().bottom;
  // If the last line now ends at 400 instead of 600, the area from 400 down is erased.
  if (all || bottom < before.back().bottom) {
    target.dc.FillSolidRect({0, all ? 0 : bottom, area.cx, area.cy}, GetBkColor(target.dc));
  }

  LinePainter painter(layout_, target);
  for (size_t index = 0; index < painted_.size(); ++index) {
    const TEXTLINE& line = lines_[index];
    if (all) {
      painter.Draw(line, std::nullopt, GetSelection());
    } else if (index >= before.size() || painted_[index] != before[index]) {
      painter.Draw(line, CRect(0, line.GetTop(), area.cx, line.GetBottom()), GetSelection());
    }
  }
}
