#pragma once

#include <cstddef>
#include <cstdint>

#include "fielddata/text/text_cursor.h"

class TEXTLAYOUT;

// Lengths that a text could drive to any size stop here, far outside every page.
inline constexpr int kFarAway = 1 << 26;

// The vertical measures of a font or a line, in twips.
struct LineMetrics {
  void Raise(const LineMetrics& other);

  int height = 0;
  int ascent = 0;
  int descent = 0;
};

// One line of a layout, valid until the text changes. Lines are broken by the printer's character widths, so a text
// breaks at the same places on paper and at every zoom.
class TEXTLINE {
 public:
  // The line that starts at `raw_start`.
  TEXTLINE(const TEXTLAYOUT& layout, const TEXTCURSOR& raw_start, int top);

  // The line after this one, which must not be the last.
  TEXTLINE Next(const TEXTLAYOUT& layout) const;

  // The bytes of the line, with the spaces and the line break that end it.
  TextRange GetRange() const { return {raw_start_, end_.GetOffset()}; }
  const TEXTCURSOR& GetStart() const { return start_; }  // Behind the codes with which the line opens.
  const TEXTCURSOR& GetEnd() const { return end_; }
  // From behind the leading spaces to the place where the line was broken.
  TextRange GetWords() const { return words_; }
  bool IsWrapped() const { return wrapped_; }  // Its paragraph goes on in the next line.
  bool IsLast() const { return last_; }

  int GetTop() const { return top_; }
  int GetBottom() const { return top_ + metrics_.height; }
  int GetBaseline() const { return top_ + metrics_.ascent; }
  const LineMetrics& GetMetrics() const { return metrics_; }

 private:
  void Measure(const TEXTLAYOUT& layout);
  LineMetrics MeasureHeight(const TEXTLAYOUT& layout, TEXTCURSOR raw_start) const;

  size_t raw_start_;
  TEXTCURSOR start_;
  TEXTCURSOR end_;
  TextRange words_;
  bool wrapped_ = true;
  bool last_ = false;
  int top_;
  LineMetrics metrics_;
};

// The printer's width of the text from `start` to its end, set on one line, where a line break or a tab holds the place
// of a space.
int64_t WidthOnOneLine(const TEXTLAYOUT& layout, const TEXTCURSOR& start);
