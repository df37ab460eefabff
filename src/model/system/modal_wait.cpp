#include "model/system/modal_wait.h"

#include "framework/documents/application.h"
#include "framework/windows/message_loop.h"

void WaitPumpingMessages(UINT milliseconds) {
  constexpr UINT_PTR kWaitTimer = 1234;

  const CWnd* main_window = AfxGetMainWnd();
  const HWND window = main_window ? main_window->hwnd() : nullptr;
  if (!window || !SetTimer(window, kWaitTimer, milliseconds, nullptr)) return;

  // The timer dies with its window, so nothing else would end the wait then.
  MSG message;
  while (IsWindow(window) && TakeMessage(message)) {
    if (message.message == WM_TIMER && message.hwnd == window && message.wParam == kWaitTimer) break;
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
  KillTimer(window, kWaitTimer);
}
