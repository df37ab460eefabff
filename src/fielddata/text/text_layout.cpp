/*
 * Breaks a text into lines and measures its fonts on the printer. Each line starts at the end of
 * the one before, so GetLines builds them in order and stops at the last or, when asked, before
 * the first that does not show.
 */
#include "fielddata/text/text_layout.h"

std::vector<TEXTLINE> TEXTLAYOUT::GetLines(bool only_shown) const {
  std::vector<TEXTLINE> lines{TEXTLINE(*this, TEXTCURSOR(buffer_), first_line_top_)};
  while (!lines.back().IsLast()) {
    const TEXTLINE line = lines.back().Next(*this);
    if (only_shown && !Shows(line)) break;
    lines.push_back(line);
  }
  return lines;
}

bool TEXTLAYOUT::Shows(const TEXTLINE& line) const {
  // In a box 1000 high with no offset, a line with bottom 1040 and descent 50 shows, as 990 fits.
  return line.GetRange().begin == 0 || line.GetBottom() - line.GetMetrics().descent <= box_.cy - vertical_offset_;
}

CharWidths TEXTLAYOUT::GetPrinterWidths(const CHARFORMAT& format) const {
  return GetFontCache().GetPrinterCharWidths(printer_, ResolveCharFormat(format), style_.angle);
}

LineMetrics TEXTLAYOUT::GetMetrics(const CHARFORMAT& format) const {
  const TEXTMETRICA font =
      GetFontCache().GetMetrics(OutputKind::Printer, printer_, ResolveCharFormat(format), style_.angle).tallest;
  return {font.tmHeight, font.tmAscent, font.tmDescent};
}
