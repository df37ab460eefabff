#include "framework/windows/file_dialog.h"

#include "framework/base/text.h"
#include "framework/windows/message_box.h"

std::vector<CFileDialog::Filter> CFileDialog::ParseFilters(const std::string& text) {
  std::vector<Filter> filters;
  for (int piece = 0; !ExtractSubString(text, piece, '|').empty(); piece += 2) {
    filters.push_back({ExtractSubString(text, piece, '|'), ExtractSubString(text, piece + 1, '|')});
  }
  return filters;
}

std::optional<std::string> CFileDialog::DoModal() const {
  std::string filter_list;
  for (const Filter& filter : filters) filter_list += filter.description + '\0' + filter.pattern + '\0';
  const auto or_null = [](const std::string& text) { return text.empty() ? nullptr : text.c_str(); };
  const std::string extension = default_extension.substr(default_extension.starts_with('.'));
  char path[MAX_PATH];
  CopyText(path, file_name);

  OPENFILENAME request{};
  request.lStructSize = sizeof(void*) == 4 ? OPENFILENAME_SIZE_VERSION_400 : sizeof request;
  request.hwndOwner = GetModalOwner(parent);
  request.lpstrFilter = or_null(filter_list);
  request.lpstrFile = path;
  request.nMaxFile = sizeof path;
  request.lpstrInitialDir = or_null(folder);
  request.lpstrTitle = or_null(title);
  request.Flags = flags | OFN_EXPLORER | OFN_NOCHANGEDIR;
  request.lpstrDefExt = or_null(extension);

  const HWND focus = GetFocus();
  const auto show = open ? GetOpenFileName : GetSaveFileName;
  bool chosen = show(&request);
  if (!chosen && CommDlgExtendedError() == FNERR_INVALIDFILENAME) {  // The proposal kept the dialog from opening.
    path[0] = '\0';
    chosen = show(&request);
  }
  RestoreFocus(focus);
  return chosen ? std::optional<std::string>(path) : std::nullopt;
}
