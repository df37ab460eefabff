/*
 * Fetches and dispatches messages for nested loops, putting a WM_QUIT back with its exit code.
 */
#include "framework/windows/message_loop.h"

namespace {

bool PutBackIfQuit(const MSG& message) {
  if (message.message != WM_QUIT) return false;
  PostQuitMessage(static_cast<int>(message.wParam));
  return true;
}

void Dispatch(const MSG& message) {
  TranslateMessage(&message);
  DispatchMessage(&message);
}

}  // namespace

// GetMessage answers -1 on failure, which also ends the loop.
bool TakeMessage(MSG& message) { return GetMessage(&message, nullptr, 0, 0) != -1 && !PutBackIfQuit(message); }

bool PumpMessage() {
  MSG message;
  if (!TakeMessage(message)) return false;
  Dispatch(message);
  return true;
}

bool PumpWaitingMessages(HWND dialog) {
  for (MSG message; PeekMessage(&message, nullptr, 0, 0, PM_REMOVE);) {
    if (PutBackIfQuit(message)) return false;
    // IsDialogMessage has already translated and dispatched whatever it accepts, so dispatching
    // that again would deliver it twice.
    if (!dialog || !IsDialogMessage(dialog, &message)) Dispatch(message);
  }
  return true;
}
