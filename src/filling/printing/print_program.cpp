#include "filling/printing/print_program.h"

#include <windows.h>

#include "framework/base/module.h"
#include "model/system/file_name.h"

namespace {

constexpr char kWindowClass[] = "VederUve Window";
constexpr size_t kAtomLengthLimit = 255;
constexpr UINT kHighestStartError = 32;

std::string ProgramPath() { return GetModuleDirectory() + "\\VLPrint.exe"; }

bool PostParameters(HWND program, const std::string& parameters) {
  const ATOM atom = parameters.size() < kAtomLengthLimit ? GlobalAddAtom(parameters.c_str()) : 0;
  if (!atom) return false;
  if (PostMessage(program, WM_USER, 0, atom)) return true;
  GlobalDeleteAtom(atom);
  return false;
}

}  // namespace

bool IsPrintProgramInstalled() { return FileExists(ProgramPath()); }

bool HandOverToPrintProgram(const std::string& form_copy) {
  const std::string parameters = " /f\"" + form_copy + "\" /d";
  if (const HWND program = FindWindow(kWindowClass, nullptr)) return PostParameters(program, parameters);
  return WinExec(('"' + ProgramPath() + '"' + parameters).c_str(), SW_SHOW) > kHighestStartError;
}
