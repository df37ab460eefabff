#pragma once

#include <string>
#include <utility>

// The text type of the library's exported signatures. Everything inside the library uses `std::string`.
class CString : public std::string {
 public:
  CString() = default;
  CString(const char* text) : std::string(text ? text : "") {}
  CString(std::string text) : std::string(std::move(text)) {}
};
