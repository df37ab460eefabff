#pragma once

#include <windows.h>

// Lets time pass while the windows go on working. Returns early when the program is to end or the main window goes,
// and at once when there is no main window.
void WaitPumpingMessages(UINT milliseconds);
