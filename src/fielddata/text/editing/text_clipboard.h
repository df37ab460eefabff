#pragma once

// Text goes to the clipboard in three formats: with its format codes, as the list of typefaces that those codes refer
// to, and as plain text for every other program.

#include <windows.h>

#include <optional>
#include <string>

#include "fielddata/text/text_buffer.h"

// A text read from the clipboard, with or without its character formats.
struct ClipboardText {
  std::string text;
  bool formatted;  // Its typefaces are those of the application's table.
};

// False when the clipboard is in use.
bool CopyTextToClipboard(HWND window, const TEXTBUFFER& buffer, TextRange range);

bool ClipboardHasText();
std::optional<ClipboardText> ReadClipboardText(HWND window, bool accept_formatted);
