#include "framework/windows/message_loop.h"

bool TakeMessage(MSG& message) {
  const BOOL result = GetMessage(&message, nullptr, 0, 0);
  if (result == 0) PostQuitMessage(static_cast<int>(message.wParam));
  return result > 0;
}

bool PumpMessage() {
  MSG message;
  if (!TakeMessage(message)) return false;
  TranslateMessage(&message);
  DispatchMessage(&message);
  return true;
}

bool PumpWaitingMessages() {
  for (MSG message; PeekMessage(&message, nullptr, 0, 0, PM_NOREMOVE);) {
    if (!PumpMessage()) return false;
  }
  return true;
}
