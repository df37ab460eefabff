/*
 * Turns the underlined runs of a laid-out text into areas for hit tests. LayoutFormattedText walks
 * the lines and their runs with one open area, which is carried into the next line while the link
 * goes on, and stores it when the link ends. HitTest and Offset then work on the three rectangles
 * of a stored area.
 */
#include "fielddata/text/link_area.h"

#include <utility>

#include "fielddata/text/line_text.h"

namespace {

bool IsLink(const CHARFORMAT& format) { return format.underline == UnderlineKind::Single; }

}  // namespace

bool HLINKAREA::HitTest(CPoint point) const {
  return first_line.PtInRect(point) || whole_lines.PtInRect(point) || last_line.PtInRect(point);
}

void HLINKAREA::Offset(int dx, int dy) {
  for (CRect* rect : {&first_line, &whole_lines, &last_line}) {
    // An unused rectangle stays all zero, since IsEmpty takes a null first_line for an area not
    // yet begun.
    if (!rect->IsRectNull()) rect->OffsetRect(dx, dy);
  }
}

std::vector<HLINKAREA> LayoutFormattedText(const TEXTDRAWTARGET& target, std::string_view text, const TextStyle& style,
                                           CSize box, size_t most_areas) {
  const TEXTLAYOUT layout(target.device.printer, style, box, text);
  std::vector<HLINKAREA> areas;
  HLINKAREA area;
  for (const TEXTLINE& line : layout.GetAllLines()) {
    const LineText line_text(layout, line, target);
    TEXTCURSOR next_line = line.GetEnd();
    // The codes that open the next line decide whether the link goes on there.
    next_line.ApplyCodes();

    for (const LineText::Run& run : line_text.GetRuns()) {
      if (!IsLink(run.format)) continue;
      if (areas.size() == most_areas) return areas;

      const int right = line_text.GetEdge(run.first + run.count);
      const bool goes_on =
          &run == &line_text.GetRuns().back() && IsLink(layout.ResolveCharFormat(next_line.GetFormat()));
      if (area.IsEmpty()) {
        area.first_line = {line_text.GetEdge(run.first), line.GetTop(), right, line.GetBottom()};
      } else if (goes_on) {
        area.whole_lines = area.whole_lines | CRect(0, line.GetTop(), box.cx, line.GetBottom());
      } else {
        area.last_line = {0, line.GetTop(), right, line.GetBottom()};
      }
      if (!goes_on) areas.push_back(std::exchange(area, {}));
    }
  }
  return areas;
}
