#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Replacements for the placeholders of a form.
struct Substitutions {
  struct Entry {
    std::string key;
    std::string value;
  };

  // The value, without its carriage returns, of the first text entry whose key begins `text` in either case.
  std::optional<std::string> FindText(std::string_view text) const;

  std::vector<Entry> texts;     // For text objects and the defaults of text fields.
  std::vector<Entry> pictures;  // The key is a picture's name, the value a file name.
};
