#include "model/attributes/dashes.h"

#include <algorithm>
#include <string_view>

namespace {

// One character for each cell; empty for a solid line.
std::string_view GetCells(LineStyle style) {
  switch (style) {
    case LineStyle::Dashed:
      return "###  ";
    case LineStyle::Dotted:
      return "#  ";
    case LineStyle::DashDot:
      return "###  #  ";
    case LineStyle::DashDotDot:
      return "###  #  #  ";
    default:
      return {};
  }
}

}  // namespace

bool IsDashed(LineStyle style) { return !GetCells(style).empty(); }

std::vector<Stretch> LayOutDashes(LineStyle style, int length, int thickness, Stretch visible) {
  visible = {std::max(visible.begin, 0), std::min(visible.end, length)};
  if (visible.begin >= visible.end || thickness <= 0) return {};
  const std::string_view cells = GetCells(style);
  if (cells.empty()) return {visible};

  // Whole periods and one more dash. The first and the last cell make up for what that is too long or too short.
  const int period = static_cast<int>(cells.size());
  const int count = length / thickness / period * period + static_cast<int>(cells.find(' '));
  const int origin = -((count * thickness - length) / 2);
  const auto start_of = [&](int cell) { return cell == 0 ? 0 : cell == count ? length : origin + cell * thickness; };

  std::vector<Stretch> dashes;
  const int first = std::clamp((visible.begin - origin) / thickness, 0, count - 1);
  for (int cell = first; cell < count && start_of(cell) < visible.end; ++cell) {
    const Stretch ink{std::max(start_of(cell), visible.begin), std::min(start_of(cell + 1), visible.end)};
    if (cells[cell % period] == ' ' || ink.begin >= ink.end) continue;
    if (!dashes.empty() && dashes.back().end == ink.begin) {
      dashes.back().end = ink.end;
    } else {
      dashes.push_back(ink);
    }
  }
  return dashes;
}
