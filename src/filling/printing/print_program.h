#pragma once

#include <string>

// The external print program, which lies beside the library when it is installed. It prints a copy of the form that
// carries its print job, and the copy is then the program's to delete.

bool IsPrintProgramInstalled();

// Gives the copy to the running program, or starts the program on it. False when neither can be done.
bool HandOverToPrintProgram(const std::string& form_copy);
