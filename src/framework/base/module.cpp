#include "framework/base/module.h"

#include "framework/io/path.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

HINSTANCE AfxGetInstanceHandle() { return reinterpret_cast<HINSTANCE>(&__ImageBase); }

std::string GetModulePath() {
  char path[MAX_PATH];
  return {path, GetModuleFileName(AfxGetInstanceHandle(), path, MAX_PATH)};
}

std::string GetModuleDirectory() { return FolderOf(GetModulePath()); }
