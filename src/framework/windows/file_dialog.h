#pragma once

#include <windows.h>

#include <commdlg.h>

#include <optional>
#include <string>
#include <vector>

// The system's dialog for choosing a file to open or to save.
struct CFileDialog {
  struct Filter {
    std::string description;
    std::string pattern;
  };

  // From a text of the form "description|pattern|description|pattern||".
  static std::vector<Filter> ParseFilters(const std::string& text);

  bool open = true;
  std::string title = {};
  std::string file_name = {};          // What is proposed.
  std::string folder = {};             // Where it starts.
  std::string default_extension = {};  // With or without its dot.
  std::vector<Filter> filters = {};
  DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
  HWND parent = nullptr;

  // The chosen path; none when cancelled. The host's current folder is left as it was.
  std::optional<std::string> DoModal() const;
};
