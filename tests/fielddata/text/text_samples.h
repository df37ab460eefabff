#pragma once

#include <string>

#include "browser/picture.h"
#include "fielddata/text/editing/editor_dc.h"
#include "fielddata/text/format_codes.h"
#include "fielddata/text/text_layout.h"

inline std::string Code(char letter, uint16_t value) { return EncodeFormatCode(CodeLetter{letter}, value); }

// Courier New at 12 points: every character has the same width.
inline constexpr TextStyle kTypewriter{.format = {.typeface = 2}};

inline int CharacterWidth() { return GetFontCache().GetPrinterCharWidths({}, kTypewriter.format)['x']; }
inline int LineHeight() { return TEXTLAYOUT({}, kTypewriter, {}, "").GetAllLines().front().GetBottom(); }

// A box that holds so many characters of that font.
inline CSize BoxFor(int columns, int rows) { return {columns * CharacterWidth() + 1, rows * LineHeight()}; }

template <class Member>
CHARFORMAT Only(Member CHARFORMAT::*member, std::type_identity_t<Member> value) {
  CHARFORMAT format = CHARFORMAT::AllMixed();
  format.*member = value;
  return format;
}

// A picture to draw text on in twips.
struct TextCanvas {
  explicit TextCanvas(int zoom = 100) : target(MapForEditor(dc, {.zoom = {zoom, zoom}})) {}

  Picture picture{{300, 200}};
  CDC dc{picture.dc()};
  TEXTDRAWTARGET target;
};
