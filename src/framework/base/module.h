#pragma once

#include <windows.h>

#include <string>

// The module that holds this code and its resources; never the host program.
HINSTANCE AfxGetInstanceHandle();

std::string GetModulePath();

// Without a closing backslash.
std::string GetModuleDirectory();

// Where libraries are loaded from. A bare name would be searched for in the program's folder, the current folder and
// the path, and the current folder may be that of a downloaded page.

// One of our own, which lies beside this module and nowhere else.
std::string GetCompanionPath(const std::string& file_name);
// A library that the system or the user's settings name: without a folder, the system's own; with one, as it stands.
// Empty when the system folder is not known.
std::string GetSystemLibraryPath(const std::string& name);
