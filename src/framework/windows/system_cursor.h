#pragma once

#include <windows.h>

// One of the cursors that the system shares, such as IDC_ARROW. Each is asked for once: the handle stays valid for as
// long as the process runs, and asking the window manager again costs a round trip to it.
HCURSOR SystemCursor(const char* id);
