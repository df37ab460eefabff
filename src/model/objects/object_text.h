#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The text of a text object, with its format codes. It is stored with a 16-bit count that includes a zero byte.
class OBJTEXT {
 public:
  static constexpr size_t kMaxLength = 0xFFFE;

  const std::string& str() const { return text_; }

  void Clear() { text_.clear(); }
  // Both answer false, and keep the old text, when the result would be too long.
  bool Assign(std::string_view text);
  bool Append(std::string_view text);

 private:
  std::string text_;
};
