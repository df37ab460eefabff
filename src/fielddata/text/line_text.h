#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fielddata/text/draw_target.h"
#include "fielddata/text/text_layout.h"

// A line as it appears on one target: its characters with their widths there, aligned in the box. The screen's widths
// differ a little from the printer's, by which the line was broken; the spaces take up what would not fit. Separators,
// the line break and the end mark all appear as spaces, so there is at least one character.
class LineText {
 public:
  // Characters of one format.
  struct Run {
    CHARFORMAT format;  // Without mixed members.
    size_t first;
    size_t count = 0;
  };

  LineText(const TEXTLAYOUT& layout, const TEXTLINE& line, const TEXTDRAWTARGET& target);

  const std::vector<Run>& GetRuns() const { return runs_; }
  std::string_view GetCharacters() const { return characters_; }
  std::span<const int> GetWidths() const { return widths_; }
  // The left edge of the character with that index; one index further gives the right edge of the line.
  int GetEdge(size_t index) const { return edges_[index]; }

  // Positions before and behind the line give its edges.
  int GetXOfPosition(size_t position) const;
  // The position of the character under x, or of the nearest one.
  size_t GetPositionAtX(int x) const;

 private:
  void BuildText(const TEXTLAYOUT& layout, const TEXTLINE& line, const TEXTDRAWTARGET& target);
  int ApplyLineAlignment(const TEXTLAYOUT& layout, const TEXTLINE& line);
  bool SpreadOverSpaces(size_t first, size_t end, int amount);
  size_t IndexOf(size_t position) const;

  std::vector<Run> runs_;
  std::string characters_;
  std::vector<size_t> positions_;
  std::vector<int> widths_;
  std::vector<int> edges_;
};
