#pragma once

#include <windows.h>

#include <string>

// The module that holds this code and its resources; never the host program.
HINSTANCE AfxGetInstanceHandle();

std::string GetModulePath();

// Without a closing backslash.
std::string GetModuleDirectory();
