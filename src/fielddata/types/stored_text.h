#pragma once

#include <string>
#include <string_view>

// A stored value names its typefaces where the editor's text has indices into the application's table:
//
//   ESC X  family + 1  two digits of the character set  name  ESC

// An index that the table does not have becomes the default typeface.
std::string TypefacesToNames(std::string_view editor_text);

// Adds the typefaces that the table lacks. An index has no meaning in a stored value and becomes the default typeface.
std::string NamesToTypefaces(std::string_view stored_text);

// Takes either form.
std::string WithoutFormatCodes(std::string_view text);
