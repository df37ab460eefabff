/*
 * Takes path and file name strings apart and turns outside text into ordinary file names. Apart
 * from FullPathOf, which asks Windows, the functions work on the text alone and never touch the
 * disk.
 */
#include "framework/io/path.h"

#include <windows.h>

#include <algorithm>

#include "framework/base/text.h"

namespace {

// Unsigned, so bytes above 127 don't count as control characters.
bool IsIllegalInFileName(unsigned char character) {
  return character < ' ' || std::string_view("\\/:*?\"<>|").find(character) != std::string_view::npos;
}

}  // namespace

std::string FolderOf(std::string_view path) {
  const size_t end = path.rfind('\\');
  return std::string(path.substr(0, end == path.npos ? 0 : end));
}

// Without a backslash, npos + 1 wraps to 0 and the whole path is kept.
std::string FileNameOf(std::string_view path) { return std::string(path.substr(path.rfind('\\') + 1)); }

std::string ExtensionOf(std::string_view path) {
  // Finding separators too keeps a folder's dot out: "a.b\c" stops at the backslash and has no
  // extension.
  const size_t dot = path.find_last_of(".\\/");
  return dot != path.npos && path[dot] == '.' ? std::string(path.substr(dot)) : std::string();
}

std::string WithoutExtension(std::string_view path) {
  return std::string(path.substr(0, path.size() - ExtensionOf(path).size()));
}

std::string FullPathOf(const std::string& path) {
  char full[MAX_PATH];
  const DWORD length = GetFullPathName(path.c_str(), MAX_PATH, full, nullptr);
  // For a path that doesn't fit, the call answers the size it needs, so the path comes back
  // unresolved.
  return length > 0 && length < MAX_PATH ? full : path;
}

bool IsDeviceName(std::string_view name) {
  std::string stem = ToUpper(name.substr(0, name.find('.')));
  // "con .txt" leaves "CON " here, which must lose its space to match.
  stem.erase(stem.find_last_not_of(' ') + 1);
  const bool is_port =
      stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) && stem[3] >= '1' && stem[3] <= '9';
  return is_port || stem == "CON" || stem == "PRN" || stem == "AUX" || stem == "NUL" || stem == "CLOCK$";
}

bool HasFolderOrDrive(std::string_view name) { return name.find_first_of("\\/:") != name.npos; }

std::string ToSafeFileName(std::string_view text) {
  std::string name(text);
  std::ranges::replace_if(name, IsIllegalInFileName, '_');
  return IsDeviceName(name) ? '_' + name : name;
}
