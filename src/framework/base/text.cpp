#include "framework/base/text.h"

#include <cstdarg>
#include <cstdio>

#include "framework/base/module.h"

std::string LoadText(UINT id) {
  std::string text(256, '\0');
  for (;; text.resize(text.size() * 4)) {
    const size_t length = LoadString(AfxGetInstanceHandle(), id, text.data(), text.size());
    if (length + 2 < text.size()) return text.substr(0, length);  // Room to spare, even for a double-byte character.
  }
}

std::string FormatText(UINT id, std::initializer_list<std::string_view> inserts) {
  const std::string pattern = LoadText(id);
  std::string text;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const size_t insert = pattern[i + 1] - '1';
    if (pattern[i] == '%' && insert < inserts.size()) {
      text += inserts.begin()[insert];
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

std::string PrintText(const char* pattern, ...) {
  va_list arguments;
  va_start(arguments, pattern);
  const int length = std::vsnprintf(nullptr, 0, pattern, arguments);
  va_end(arguments);
  if (length <= 0) return {};

  std::string text(length, '\0');
  va_start(arguments, pattern);
  std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
  va_end(arguments);
  return text;
}

std::string ExtractSubString(std::string_view text, int index, char separator) {
  for (; index > 0; --index) {
    const size_t end = text.find(separator);
    if (end == text.npos) return {};
    text.remove_prefix(end + 1);
  }
  return std::string(text.substr(0, text.find(separator)));
}

std::string ToUpper(std::string_view text) {
  std::string result(text);
  CharUpperBuff(result.data(), result.size());
  return result;
}

std::string ToLower(std::string_view text) {
  std::string result(text);
  CharLowerBuff(result.data(), result.size());
  return result;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && (a == b || ToLower(a) == ToLower(b));
}

std::wstring ToWide(std::string_view text) {
  std::wstring wide(text.size(), L'\0');
  if (!text.empty()) wide.resize(MultiByteToWideChar(CP_ACP, 0, text.data(), text.size(), wide.data(), wide.size()));
  return wide;
}

std::string ToNarrow(std::wstring_view text) {
  std::string narrow(text.size() * 3, '\0');
  if (!text.empty()) {
    narrow.resize(
        WideCharToMultiByte(CP_ACP, 0, text.data(), text.size(), narrow.data(), narrow.size(), nullptr, nullptr));
  }
  return narrow;
}
