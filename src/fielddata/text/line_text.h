#pragma once

#include <array>
#include <cstddef>
#include <memory_resource>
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
  LineText(const LineText&) = delete;  // Its members keep their elements in it.
  LineText& operator=(const LineText&) = delete;

  std::span<const Run> GetRuns() const { return runs_; }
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

  // A line is built for every line that is drawn, and most lines are short: their members take no memory of the heap.
  std::array<std::byte, 2048> room_;
  std::pmr::monotonic_buffer_resource memory_{room_.data(), room_.size()};
  std::pmr::vector<Run> runs_{&memory_};
  std::pmr::string characters_{&memory_};
  std::pmr::vector<size_t> positions_{&memory_};
  std::pmr::vector<int> widths_{&memory_};
  std::pmr::vector<int> edges_{&memory_};
};
