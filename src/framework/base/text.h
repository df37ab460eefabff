#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>
#include <string_view>

// Texts are 8-bit, in the user's code page.

// A text of the string table; empty when there is none.
std::string LoadText(UINT id);

// A text of the string table with "%1", "%2"... replaced by the inserts.
std::string FormatText(UINT id, std::initializer_list<std::string_view> inserts);

// As printf. The pattern is ours, never the form's.
std::string PrintText(const char* pattern, ...);

// Piece `index` of a text whose pieces are parted by `separator`; empty when there is no such piece.
std::string ExtractSubString(std::string_view text, int index, char separator = '\n');

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsNoCase(std::string_view a, std::string_view b);

std::wstring ToWide(std::string_view text);
std::string ToNarrow(std::wstring_view text);

// Copies as much of the text as fits and always ends it.
template <size_t N>
void CopyText(char (&buffer)[N], std::string_view text) {
  buffer[text.copy(buffer, N - 1)] = '\0';
}
