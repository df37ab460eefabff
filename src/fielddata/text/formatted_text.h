#pragma once

#include <string_view>

#include "fielddata/text/text_style.h"
#include "framework/base/geometry.h"

class CDC;
class DRAWCONTEXT;

TextDevice GetTextDevice(const DRAWCONTEXT& context);

// Draws a formatted text into `box`, which is in the logical twips of a device context. The text is cut after the last
// line that fits, but the first line is always drawn.
void DrawFormattedText(CDC& dc, const TextDevice& device, std::string_view text, const TextStyle& style,
                       const CRect& box);
// The same, with the device context and its attributes taken from a drawing context.
void DrawFormattedTextFromAttr(const DRAWCONTEXT& context, std::string_view text, const TextStyle& style,
                               const CRect& box);
// The same, and on the screen nothing shows outside the box.
void DrawFormattedTextInBox(const DRAWCONTEXT& context, std::string_view text, const TextStyle& style,
                            const CRect& box);

// The height, in twips, of the lines that would be drawn into a box of that size.
int MeasureFormattedText(PrinterRef printer, std::string_view text, const TextStyle& style, CSize box);
