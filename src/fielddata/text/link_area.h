#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "fielddata/text/draw_target.h"

// What a hypertext link covers. A rectangle that the link does not need is all zero.
struct HLINKAREA {
  void Clear() { *this = {}; }
  bool IsEmpty() const { return first_line.IsRectNull(); }
  bool HitTest(CPoint point) const;
  void Offset(int dx, int dy);

  CRect first_line;
  CRect whole_lines;
  CRect last_line;
};

// The links of a text, which are its runs with a single underline, in twips from the corner of its box. A link that the
// text never ends does not count.
std::vector<HLINKAREA> LayoutFormattedText(const TEXTDRAWTARGET& target, std::string_view text, const TextStyle& style,
                                           CSize box, size_t most_areas);
