#pragma once

#include <windows.h>

#include <string>

// Whether a name and an address that were typed into a dialog can be sent to. If not, the user is told what is wanted,
// over `dialog`: the fax manager needs a number, one of the two must be given, and an e-mail address that is given
// needs its mail system's prefix.
bool CheckRecipient(const std::string& name, const std::string& address, bool fax, HWND dialog);
