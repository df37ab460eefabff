#include "framework/base/module.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

HINSTANCE AfxGetInstanceHandle() { return reinterpret_cast<HINSTANCE>(&__ImageBase); }

std::string GetModulePath() {
  char path[MAX_PATH];
  return {path, GetModuleFileName(AfxGetInstanceHandle(), path, MAX_PATH)};
}

std::string GetModuleDirectory() {
  const std::string path = GetModulePath();  // Cut as FolderOf cuts; the base of the framework comes before io.
  const size_t end = path.rfind('\\');
  return path.substr(0, end == std::string::npos ? 0 : end);
}

std::string GetCompanionPath(const std::string& file_name) { return GetModuleDirectory() + '\\' + file_name; }

std::string GetSystemLibraryPath(const std::string& name) {
  if (name.find_first_of("\\/:") != std::string::npos) return name;
  char folder[MAX_PATH] = "";
  const UINT length = GetSystemDirectory(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return {};  // Then nothing is loaded, rather than something from elsewhere.
  return std::string(folder, length) + '\\' + name;
}
