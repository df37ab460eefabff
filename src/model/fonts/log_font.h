#pragma once

#include <windows.h>

#include <cstdint>

class TYPEFACE;
class TYPEFACETABLE;
struct CHARFORMAT;

// Raster and device fonts cannot be turned; a face of the table with the same look takes their place. `traits` is the
// face's pitch and family as text metrics give them.
const TYPEFACE& FindRotatable(const TYPEFACETABLE& table, const TYPEFACE& typeface, uint8_t traits);

// Describes the font of a format, turned by `angle` tenths of a degree; a face that cannot be turned is replaced by a
// similar one. Underline and strike-out are left to the text painter.
LOGFONTA MakeLogFont(const CHARFORMAT& format, uint16_t angle = 0);  // Without a height.
LOGFONTA MakeLogFontTwips(const CHARFORMAT& format, uint16_t angle = 0);
LOGFONTA MakeLogFontForDC(HDC dc, const CHARFORMAT& format, uint16_t angle = 0);  // Height in the device's pixels.
