#pragma once

#include <windows.h>

#include <string>

// A message box under the application's name, over the window that the user is working in. Without an icon in `style`
// a question gets the question mark and anything else the exclamation mark. Answers the button chosen.
int ShowMessage(const std::string& text, UINT style = MB_OK);
int ShowMessage(UINT text_id, UINT style = MB_OK);

// The top-level window that a dialog opened from `window` (by default the application's main window) must disable.
HWND GetModalOwner(HWND window = nullptr);

// After a dialog the host's window takes the focus for itself; this gives it back to the window that had it before.
void RestoreFocus(HWND previous);
