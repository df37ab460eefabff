#include "framework/windows/file_dialog.h"

#include <dlgs.h>

#include <utility>

#include "framework/base/exception.h"
#include "framework/base/handle.h"
#include "framework/base/library_call.h"
#include "framework/base/scope.h"
#include "framework/base/text.h"
#include "framework/io/path.h"
#include "framework/windows/message_box.h"
#include "framework/windows/window.h"

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

std::string TextOf(HWND window) {
  std::string text(GetWindowTextLength(window) + 1, '\0');
  text.resize(GetWindowText(window, text.data(), static_cast<int>(text.size())));
  return text;
}

// The folder that the dialog shows; empty for a place that is no folder, such as the list of drives.
std::string FolderShownIn(HWND dialog) {
  const LRESULT size = SendMessage(dialog, CDM_GETFOLDERPATH, 0, 0);
  if (size <= 0) return {};
  std::string folder(size, '\0');
  SendMessage(dialog, CDM_GETFOLDERPATH, size, reinterpret_cast<LPARAM>(folder.data()));
  return folder.c_str();
}

// The dialog's own window while it is up. It sees the OK command before the dialog does, and refuses a name that
// the dialog could not hold, so that the user can choose another.
class CNameLengthCheck : public CWnd {
 public:
  explicit CNameLengthCheck(std::string_view default_extension) : default_extension_(default_extension) {}

 protected:
  bool OnCommand(WPARAM wparam, LPARAM) override {
    if (LOWORD(wparam) != IDOK) return false;
    HWND name_box = GetDlgItem(hwnd(), cmb13);  // Systems before Windows 2000 have an edit box instead.
    if (!name_box) name_box = GetDlgItem(hwnd(), edt1);
    const std::string name = name_box ? TextOf(name_box) : std::string();
    if (CFileDialog::HoldsPath(FolderShownIn(hwnd()), name, default_extension_)) return false;
    CFileException(ERROR_FILENAME_EXCED_RANGE, name).ReportError();
    return true;
  }

 private:
  std::string default_extension_;
};

// The check for the dialog that is about to open, until its window is made. The system makes the window inside its
// own call, so a hook on this thread is the way to reach it.
CNameLengthCheck* opening = nullptr;

LRESULT CALLBACK OnWindowEvent(int code, WPARAM wparam, LPARAM lparam) {
  if (code == HCBT_CREATEWND && opening && !(reinterpret_cast<CBT_CREATEWND*>(lparam)->lpcs->style & WS_CHILD)) {
    GuardedCall([&] { std::exchange(opening, nullptr)->SubclassWindow(reinterpret_cast<HWND>(wparam)); });
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

}  // namespace

std::vector<CFileDialog::Filter> CFileDialog::ParseFilters(const std::string& text) {
  std::vector<Filter> filters;
  for (int piece = 0; !ExtractSubString(text, piece, '|').empty(); piece += 2) {
    filters.push_back({ExtractSubString(text, piece, '|'), ExtractSubString(text, piece + 1, '|')});
  }
  return filters;
}

bool CFileDialog::HoldsPath(std::string_view folder, std::string_view name, std::string_view default_extension) {
  size_t length = name.size();
  const bool has_drive = name.size() >= 2 && name[1] == ':';
  const bool names_server = name.size() >= 2 && IsSeparator(name[0]) && IsSeparator(name[1]);
  if (!has_drive && !names_server) length += folder.size() + !folder.ends_with('\\');  // Also for the folder's root.
  default_extension.remove_prefix(default_extension.starts_with('.'));
  if (!default_extension.empty() && ExtensionOf(name).empty()) length += 1 + default_extension.size();
  return length < MAX_PATH;
}

std::optional<std::string> CFileDialog::DoModal() const {
  std::string filter_list;
  for (const Filter& filter : filters) filter_list += filter.description + '\0' + filter.pattern + '\0';
  const auto or_null = [](const std::string& text) { return text.empty() ? nullptr : text.c_str(); };
  const std::string extension = default_extension.substr(default_extension.starts_with('.'));
  char path[MAX_PATH] = "";
  if (HoldsPath(folder, file_name, extension)) CopyText(path, file_name);
  CNameLengthCheck name_check(extension);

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
  const UniqueHandle<HHOOK, ::UnhookWindowsHookEx> hook(
      SetWindowsHookEx(WH_CBT, OnWindowEvent, nullptr, GetCurrentThreadId()));
  const auto show = [&] {
    const ScopedValue checking(opening, &name_check);
    return open ? GetOpenFileName(&request) : GetSaveFileName(&request);
  };
  bool chosen = show();
  if (!chosen && CommDlgExtendedError() == FNERR_INVALIDFILENAME) {  // The proposal kept the dialog from opening.
    path[0] = '\0';
    chosen = show();
  }
  RestoreFocus(focus);
  return chosen ? std::optional<std::string>(path) : std::nullopt;
}
