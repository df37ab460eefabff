#pragma once

// Ends the program with a stack trace at the first bad access or failed check. Without it the system would swallow a
// fault inside a window procedure, and the test would go on.
void InstallCrashHandler();

// A line for the handler to print before the trace, such as the input being tried. The text is not copied.
void SetCrashNote(const char* note);
