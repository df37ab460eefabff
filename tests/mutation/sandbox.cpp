#include "mutation/sandbox.h"

#include <cstdio>
#include <cstdlib>

#include "framework/base/text.h"
#include "resources/framework_ids.h"
#include "support/input.h"

namespace {

// The two last resorts mean that an exception of the standard library got all the way up.
int WINAPI AnswerMessage(HWND, const char* text, const char*, UINT style) {
  if (text == LoadText(IDS_INTERNAL_FAILURE) || text == LoadText(IDS_OUT_OF_MEMORY)) ReportFault(text);
  // The mask drops the icon and default button bits, so MB_YESNO with MB_ICONQUESTION still gives
  // IDYES, while MB_OKCANCEL gives IDOK.
  return (style & MB_TYPEMASK) == MB_YESNO || (style & MB_TYPEMASK) == MB_YESNOCANCEL ? IDYES : IDOK;
}

INT_PTR WINAPI CancelDialog(HINSTANCE, const char*, HWND, DLGPROC, LPARAM) { return IDCANCEL; }
BOOL WINAPI CancelFileDialog(OPENFILENAME*) { return FALSE; }
HCURSOR WINAPI KeepCursor(HCURSOR) { return nullptr; }  // The hourglass would take a good part of the time.
BOOL WINAPI ForgetSetting(const char*, const char*, const char*, const char*) { return TRUE; }
BOOL WINAPI KeepSilent(UINT) { return TRUE; }
HMODULE WINAPI FindNoLibrary(const char*) { return nullptr; }
// WinExec reports success by a value above 31, so this error code, 2, counts as a failed start.
UINT WINAPI FindNoProgram(const char*, UINT) { return ERROR_FILE_NOT_FOUND; }

}  // namespace

// The patches are declared ahead of application_, so they are in place before its constructor
// runs.
Sandbox::Sandbox()
    : patches_{{program_, "MessageBoxA", AnswerMessage},
               {program_, "DialogBoxParamA", CancelDialog},
               {program_, "GetOpenFileNameA", CancelFileDialog},
               {program_, "GetSaveFileNameA", CancelFileDialog},
               {program_, "SetCursor", KeepCursor},
               {program_, "WritePrivateProfileStringA", ForgetSetting},
               {program_, "MessageBeep", KeepSilent},
               {program_, "LoadLibraryA", FindNoLibrary},
               {program_, "WinExec", FindNoProgram}},
      window_(CreateWindow("STATIC", "", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 640, 480, nullptr, nullptr,
                           program_, nullptr)) {
  application_.InitInstance();
  GetFormsFolder() = GetDataFolder() = folder_.path();
  SetForegroundWindow(window_);
  PumpMessages();
}

Sandbox::~Sandbox() {
  DestroyWindow(window_);
  application_.ExitInstance();
}

void ReportFault(const std::string& what) {
  std::printf("Fault: %s\n", what.c_str());
  std::abort();
}
