#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "fielddata/text/format_codes.h"

// The bytes from one offset up to another, codes included.
struct TextRange {
  bool empty() const { return begin == end; }
  size_t size() const { return end - begin; }
  bool operator==(const TextRange&) const = default;

  size_t begin = 0;
  size_t end = 0;
};

// One change of a buffer, by which the holders of positions bring them up to date.
struct TextEdit {
  // A position keeps its text; one whose text has gone ends up behind what took its place.
  size_t AdjustPosition(size_t position) const;

  TextRange removed;
  size_t inserted;
};

// A formatted text that is being laid out or edited. It is always well formed: every ESC belongs to a whole code, and
// outside the codes the end mark is the last byte and no other. A position is the offset of a character, a code or the
// end mark.
class TEXTBUFFER {
 public:
  explicit TEXTBUFFER(std::string_view text = {}) : bytes_(MakeWellFormed(text) + kEndOfText) {}

  size_t End() const { return bytes_.size() - 1; }  // The position of the end mark.
  char operator[](size_t position) const { return bytes_[position]; }
  std::string_view GetText() const { return GetText({0, End()}); }
  std::string_view GetText(TextRange range) const { return std::string_view(bytes_).substr(range.begin, range.size()); }

  // The range lies between two positions. The end mark cannot be replaced.
  TextEdit Replace(TextRange range, std::string_view text);

 private:
  std::string bytes_;
};
