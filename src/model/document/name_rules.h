#pragma once

#include <string>
#include <string_view>

// The name of an object or a field is a letter followed by letters, digits and underscores. An empty name is refused
// without a message.
bool IsValidName(std::string_view name, bool show_messages);
bool NameStartsWithLetter(std::string_view name, bool show_message);

// Capitalises a valid name. False, and no change, for any other.
bool NormalizeName(std::string& name);
