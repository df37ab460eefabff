/*
 * Turns a character format into a LOGFONTA: MakeLogFont chooses the face and sets the style, and
 * two callers add the height, in twips or in device pixels. Text at an angle may get another face
 * of the table through FindRotatable.
 */
#include "model/fonts/log_font.h"

#include <algorithm>

#include "framework/base/text.h"
#include "model/attributes/char_format.h"
#include "model/drawing/output_kind.h"
#include "model/fonts/typeface_table.h"

namespace {

// The system makes a bitmap of each letter, and a file can ask for letters over a metre high.
int GetHeightInTwips(const CHARFORMAT& format) {
  constexpr int kTallest = 5 * kTwipsPerInch;
  return std::min<int>(format.size, kTallest);
}

}  // namespace

const TYPEFACE& FindRotatable(const TYPEFACETABLE& table, const TYPEFACE& typeface, uint8_t traits) {
  // TrueType counts as turnable whatever the other bits say; without it, a vector face does only
  // if the device bit is clear.
  if ((traits & TMPF_TRUETYPE) || (traits & (TMPF_VECTOR | TMPF_DEVICE)) == TMPF_VECTOR) return typeface;

  const auto either = [&](const char* first, const char* second) -> const TYPEFACE& {
    if (const TYPEFACE* found = table.FindByName(first)) return *found;
    if (const TYPEFACE* found = table.FindByName(second)) return *found;
    return typeface;
  };
  if (!(traits & TMPF_FIXED_PITCH)) return either("Courier New", "Modern");  // The bit is set for variable pitch.
  if (traits & FF_SWISS) return either("Arial", "Roman");
  if (traits & FF_ROMAN) return either("Times New Roman", "Roman");
  const TYPEFACE* script = table.FindByName("Script");
  return script ? *script : *table.GetAt(0);
}

LOGFONTA MakeLogFont(const CHARFORMAT& format, uint16_t angle) {
  const TYPEFACETABLE& table = GetTypefaceTable();
  // An index past the table falls back to face 0, so the table must hold at least one face.
  const TYPEFACE& named = *table.GetAt(format.typeface < table.GetCount() ? format.typeface : 0);
  const TYPEFACE& typeface = angle == 0 ? named : FindRotatable(table, named, GetTypefacePitchAndFamily(named));

  LOGFONTA font{};
  // The cast makes large values negative: 65086 becomes -450, which is 45 degrees clockwise.
  font.lfEscapement = static_cast<int16_t>(angle);
  font.lfWeight = format.bold ? FW_BOLD : FW_NORMAL;
  font.lfItalic = format.italic;
  font.lfCharSet = typeface.GetCharacterSet();
  font.lfClipPrecision = CLIP_EMBEDDED;
  font.lfPitchAndFamily = typeface.GetPitchAndFamily();
  CopyText(font.lfFaceName, typeface.GetName());
  return font;
}

LOGFONTA MakeLogFontTwips(const CHARFORMAT& format, uint16_t angle) {
  LOGFONTA font = MakeLogFont(format, angle);
  font.lfHeight = -GetHeightInTwips(format);
  return font;
}

LOGFONTA MakeLogFontForDC(HDC dc, const CHARFORMAT& format, uint16_t angle) {
  LOGFONTA font = MakeLogFont(format, angle);
  // A negative height is that of the characters without internal leading: 240 twips at 96 pixels
  // per inch give -16.
  font.lfHeight = -MulDiv(GetHeightInTwips(format), GetDeviceCaps(dc, LOGPIXELSY), kTwipsPerInch);
  return font;
}
