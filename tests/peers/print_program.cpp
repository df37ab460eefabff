// Stands in for the external print program. It prints nothing: it adds a line to "VLPrint.log" beside itself for every
// job that it is given, and waits for more until its window is closed.

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

void Log(const char* route, const std::string& parameters) {
  char module[MAX_PATH];
  std::string path(module, GetModuleFileName(nullptr, module, MAX_PATH));
  path.replace(path.rfind('.'), std::string::npos, ".log");
  if (std::FILE* log = std::fopen(path.c_str(), "ab")) {
    std::fprintf(log, "%s:%s\n", route, parameters.c_str());
    std::fclose(log);
  }
}

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_USER) {
    const auto atom = static_cast<ATOM>(lparam);
    char parameters[256];
    Log("posted", {parameters, GlobalGetAtomName(atom, parameters, sizeof parameters)});
    GlobalDeleteAtom(atom);
  }
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProc(window, message, wparam, lparam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, char* parameters, int) {
  WNDCLASS window_class{};
  window_class.lpfnWndProc = WindowProcedure;
  window_class.hInstance = instance;
  window_class.lpszClassName = "VederUve Window";
  RegisterClass(&window_class);
  CreateWindow(window_class.lpszClassName, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
  Log("started", parameters);
  for (MSG message; GetMessage(&message, nullptr, 0, 0) > 0;) DispatchMessage(&message);
  return 0;
}
