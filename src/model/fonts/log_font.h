#pragma once

#include <windows.h>

#include <cstdint>

struct CHARFORMAT;

// Describes the font of a format, turned by `angle` tenths of a degree; a face that cannot be turned is replaced by a
// similar one. Underline and strike-out are left to the text painter.
LOGFONTA MakeLogFont(const CHARFORMAT& format, uint16_t angle = 0);  // Without a height.
LOGFONTA MakeLogFontTwips(const CHARFORMAT& format, uint16_t angle = 0);
LOGFONTA MakeLogFontForDC(HDC dc, const CHARFORMAT& format, uint16_t angle = 0);  // Height in the device's pixels.
