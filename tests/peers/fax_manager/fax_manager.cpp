// Stands in for the fax manager: a program with a window and a DDE service, which writes what it is poked into
// C:\poked.txt. Closing the window ends it.

#include <windows.h>

#include <ddeml.h>

#include <cstdio>
#include <string>

namespace {

HSZ topic;
HSZ item;

// The topic is the first string both when a client connects and when it pokes, so one comparison
// covers the two. Whatever is not expected gets null, which refuses it.
HDDEDATA CALLBACK OnTransaction(UINT type, UINT format, HCONV, HSZ first, HSZ second, HDDEDATA data, ULONG_PTR,
                                ULONG_PTR) {
  if (DdeCmpStringHandles(first, topic) != 0) return nullptr;
  if (type == XTYP_CONNECT) return reinterpret_cast<HDDEDATA>(TRUE);
  if (type != XTYP_POKE || format != CF_TEXT || DdeCmpStringHandles(second, item) != 0) return nullptr;

  // The first call only asks for the size, the second one copies. fputs then stops at the
  // terminating null, so padding after the text is not written.
  std::string command(DdeGetData(data, nullptr, 0, 0), '\0');
  DdeGetData(data, reinterpret_cast<BYTE*>(command.data()), command.size(), 0);
  if (std::FILE* file = std::fopen("C:\\poked.txt", "wb")) {
    std::fputs(command.c_str(), file);
    std::fclose(file);
  }
  return reinterpret_cast<HDDEDATA>(DDE_FACK);
}

}  // namespace

int WINAPI WinMain(HINSTANCE program, HINSTANCE, char*, int) {
  DWORD instance = 0;
  DdeInitialize(&instance, OnTransaction, APPCLASS_STANDARD, 0);
  topic = DdeCreateStringHandle(instance, "TRANSMIT", CP_WINANSI);
  item = DdeCreateStringHandle(instance, "sendfax", CP_WINANSI);
  // Registered last, because the callback compares with the two handles above.
  DdeNameService(instance, DdeCreateStringHandle(instance, "FAXMNG", CP_WINANSI), nullptr, DNS_REGISTER);

  const HWND window =
      CreateWindow("STATIC", "WinFax Pro", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr, program, nullptr);
  // Closing destroys the window without posting WM_QUIT, so GetMessage alone would wait forever;
  // IsWindow ends the loop.
  for (MSG message; IsWindow(window) && GetMessage(&message, nullptr, 0, 0) > 0;) DispatchMessage(&message);
  DdeUninitialize(instance);
  return 0;
}
