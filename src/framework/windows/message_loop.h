#pragma once

#include <windows.h>

// For the library's own modal loops. The host owns the program, so its WM_QUIT is never swallowed: these post it again
// and answer false, and the loop must end.

// Waits for the next message.
bool TakeMessage(MSG& message);

// Waits for the next message and dispatches it.
bool PumpMessage();

// Dispatches the messages that are waiting. A modeless dialog, if one is given, gets its keys.
bool PumpWaitingMessages(HWND dialog = nullptr);
