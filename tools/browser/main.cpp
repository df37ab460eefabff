// browser.exe [--picture FILE.bmp] FILE-or-URL
//
// Opens a form with NPVELLUM.dll from the program's folder and prints what the form posts. With --picture it saves what
// the window shows and ends. The exit code is 0 only if the form opened.

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "browser/browser_window.h"
#include "browser/picture.h"

namespace {

constexpr UINT kSettlingTimeMs = 1200;  // Long enough for the plug-in's first update of its toolbar.

void RunUntil(const std::function<bool()>& done) {
  for (MSG message; !done() && GetMessage(&message, nullptr, 0, 0) > 0;) {
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
}

// With nobody there to answer, a message is printed and declined.
BOOL CALLBACK DeclineMessageBox(HWND window, LPARAM) {
  char text[1024];
  if (GetDlgItemText(window, 0xFFFF, text, sizeof text)) {
    std::printf("Message: %s\n", text);
    EndDialog(window, IDNO);
  }
  return TRUE;
}

void CALLBACK DeclineMessageBoxes(HWND, UINT, UINT_PTR, DWORD) {
  EnumThreadWindows(GetCurrentThreadId(), DeclineMessageBox, 0);
}

std::optional<NPError> PrintRequest(const BrowserWindow::Request& request) {
  std::printf("%s %s\n%s\n", request.post_data ? "POST" : "GET", request.url.c_str(),
              request.post_data.value_or("").c_str());
  return std::nullopt;
}

void PrintReply(const WebReply& reply) {
  if (reply.status == 0) {
    std::puts(reply.body.c_str());
  } else {
    std::printf("The server answers %d with %zu bytes.\n", reply.status, reply.body.size());
  }
}

bool Browse(const std::string& address, const std::string& picture_path) {
  PlugInLibrary library;
  CRect desktop;
  SystemParametersInfo(SPI_GETWORKAREA, 0, &desktop, 0);
  BrowserWindow browser(library, desktop & CRect(desktop.TopLeft(), CSize(1060, 1000)));
  browser.on_request = PrintRequest;
  browser.on_reply = PrintReply;
  if (picture_path.empty()) {
    const bool opened = browser.Navigate(address);
    RunUntil([&] { return !browser.window(); });
    return opened;
  }

  SetTimer(nullptr, 0, 100, DeclineMessageBoxes);
  const bool opened = browser.Navigate(address);
  RunUntil([start = GetTickCount()] { return GetTickCount() - start > kSettlingTimeMs; });
  return Picture::Of(browser.window()).Save(picture_path) && opened;
}

}  // namespace

int main(int count, char* words[]) {
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  const std::vector<std::string> arguments(words + 1, words + count);
  const bool wants_picture = arguments.size() == 3 && arguments[0] == "--picture";
  if (arguments.size() != 1 && !wants_picture) {
    std::fputs("usage: browser.exe [--picture FILE.bmp] FILE-or-URL\n", stderr);
    return 2;
  }
  try {
    return Browse(arguments.back(), wants_picture ? arguments[1] : "") ? 0 : 1;
  } catch (const std::runtime_error& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
