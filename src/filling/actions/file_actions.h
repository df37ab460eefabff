#pragma once

#include <string>

// Puts the data folder or the forms folder, as the extension asks, before a name that has neither drive nor server.
std::string ResolveActionFilePath(const std::string& name, bool open_form);
