#pragma once

#include <windows.h>

#include <string>

// How the library shows the user that something failed. The base of the framework knows no windows, so the
// framework's message box hands itself in here as the library loads; the exceptions and the guarded calls of the base
// report through it.
using FailureDisplay = void (*)(const std::string& text, UINT style);

void SetFailureDisplay(FailureDisplay display);

// Shows `text` with the `MessageBox` style through the display that was handed in; before that, only beeps.
void ShowFailure(const std::string& text, UINT style = MB_OK);
