/*
 * Replaces text in a buffer and carries positions across the change.
 */
#include "fielddata/text/text_buffer.h"

#include <algorithm>

size_t TextEdit::AdjustPosition(size_t position) const {
  if (position < removed.begin) return position;
  // If 5 bytes replace offsets 4 to 7, position 9 moves to 11 and position 5 to 9.
  return std::max(position, removed.end) - removed.size() + inserted;
}

TextEdit TEXTBUFFER::Replace(TextRange range, std::string_view text) {
  range = {std::min(range.begin, End()), std::min(range.end, End())};
  const std::string checked = MakeWellFormed(text);
  bytes_.replace(range.begin, range.size(), checked);
  return {range, checked.size()};
}
