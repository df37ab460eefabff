#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "fielddata/text/text_buffer.h"
#include "fielddata/text/text_line.h"
#include "fielddata/text/text_style.h"
#include "framework/base/geometry.h"
#include "model/fonts/font_cache.h"

// A formatted text together with all that decides its lines: its box, its style and the printer that measures it.
// Coordinates are twips from the box's top left corner.
class TEXTLAYOUT {
 public:
  TEXTLAYOUT(PrinterRef printer, const TextStyle& style, CSize box, std::string_view text)
      : printer_(printer), style_(style), box_(box), buffer_(text) {}
  TEXTLAYOUT(const TEXTLAYOUT&) = delete;  // Its lines point into it.
  TEXTLAYOUT& operator=(const TEXTLAYOUT&) = delete;

  PrinterRef GetPrinter() const { return printer_; }
  const TextStyle& GetStyle() const { return style_; }
  void SetCharFormat(const CHARFORMAT& format) { style_.format = format; }
  uint8_t SetAlignment(uint8_t alignment) { return std::exchange(style_.alignment, alignment); }  // The previous one.
  CSize GetBox() const { return box_; }
  void SetBox(CSize box) { box_ = box; }
  // Room that is kept free above the first line, and below the last that is shown.
  void SetLineMark(int top) { first_line_top_ = top; }
  void SetVertOffset(int offset) { vertical_offset_ = offset; }
  const TEXTBUFFER& GetBuffer() const { return buffer_; }
  TEXTBUFFER& GetBuffer() { return buffer_; }

  // There is always at least one.
  std::vector<TEXTLINE> GetAllLines() const { return GetLines(false); }
  std::vector<TEXTLINE> GetShownLines() const { return GetLines(true); }
  // The first line is shown in any case, and another if no more than its descent hangs out of the box.
  bool Shows(const TEXTLINE& line) const;

  // These take a format of the text, which may have mixed members.
  CHARFORMAT ResolveCharFormat(const CHARFORMAT& format) const { return ::ResolveCharFormat(format, style_.format); }
  CharWidths GetPrinterWidths(const CHARFORMAT& format) const;
  LineMetrics GetMetrics(const CHARFORMAT& format) const;

 private:
  std::vector<TEXTLINE> GetLines(bool only_shown) const;

  PrinterRef printer_;
  TextStyle style_;
  CSize box_;
  int first_line_top_ = 0;
  int vertical_offset_ = 0;
  TEXTBUFFER buffer_;
};
