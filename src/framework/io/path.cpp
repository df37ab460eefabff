#include "framework/io/path.h"

#include <windows.h>

std::string FolderOf(std::string_view path) {
  const size_t end = path.rfind('\\');
  return std::string(path.substr(0, end == path.npos ? 0 : end));
}

std::string FileNameOf(std::string_view path) { return std::string(path.substr(path.rfind('\\') + 1)); }

std::string ExtensionOf(std::string_view path) {
  const size_t dot = path.find_last_of(".\\/");
  return dot != path.npos && path[dot] == '.' ? std::string(path.substr(dot)) : std::string();
}

std::string WithoutExtension(std::string_view path) {
  return std::string(path.substr(0, path.size() - ExtensionOf(path).size()));
}

std::string FullPathOf(const std::string& path) {
  char full[MAX_PATH];
  const DWORD length = GetFullPathName(path.c_str(), MAX_PATH, full, nullptr);
  return length > 0 && length < MAX_PATH ? full : path;
}
