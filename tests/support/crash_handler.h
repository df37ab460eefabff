#pragma once

// Ends the program with a stack trace at the first bad access or failed check. Without it the system would swallow a
// fault inside a window procedure, and the test would go on.
void InstallCrashHandler();
