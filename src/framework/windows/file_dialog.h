#pragma once

#include <windows.h>

#include <commdlg.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The system's dialog for choosing a file to open or to save.
struct CFileDialog {
  struct Filter {
    std::string description;
    std::string pattern;
  };

  // From a text of the form "description|pattern|description|pattern||".
  static std::vector<Filter> ParseFilters(const std::string& text);

  // Whether the path that the dialog makes of `name` in `folder`, with the default extension that it gives a name
  // without one, fits in MAX_PATH characters. The dialog joins them in buffers of that size, and some versions of it
  // write past them, so it must be given no other name.
  static bool HoldsPath(std::string_view folder, std::string_view name, std::string_view default_extension);

  bool open = true;
  std::string title = {};
  std::string file_name = {};          // What is proposed.
  std::string folder = {};             // Where it starts.
  std::string default_extension = {};  // With or without its dot.
  std::vector<Filter> filters = {};
  DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
  HWND parent = nullptr;

  // The chosen path; none when cancelled. A proposal that the dialog cannot hold is not made, and a name typed into it
  // that it cannot hold is refused with a message while the dialog stays up. The host's current folder is left as it
  // was.
  std::optional<std::string> DoModal() const;
};
