#include <algorithm>

#include "fielddata/text/editing/text_engine.h"

namespace {

bool IsLetter(char character) { return (character | 0x20) >= 'a' && (character | 0x20) <= 'z'; }

// Not single characters, except the "i" that wants a capital, and not numbers or part numbers.
bool IsWorthChecking(std::string_view word) {
  if (word.size() == 1) return word == "i";
  return std::ranges::count_if(word, [](char character) { return character != '-' && !IsLetter(character); }) < 2;
}

}  // namespace

std::optional<std::string> TEXTENGINE::NextCheckWord(size_t longest) {
  TEXTCURSOR cursor = CursorAt(check_word_.end);
  while (true) {
    while (!IsCharAlphaNumeric(cursor.Peek())) {
      if (!cursor.Advance()) return std::nullopt;
    }
    check_word_.begin = cursor.GetOffset();
    std::string word;
    while (IsCharAlphaNumeric(cursor.Peek()) || cursor.Peek() == '-') {
      word += cursor.Peek();
      cursor.Advance();
      cursor.ApplyCodes();
    }
    check_word_.end = cursor.GetOffset();
    if (word.size() <= longest && IsWorthChecking(word)) return word;
  }
}

// The walk goes on behind the replacement.
TEXTENGINE::Inserted TEXTENGINE::ReplaceCheckWord(std::string_view replacement) {
  SelectCheckWord();
  return InsertText(replacement);
}
