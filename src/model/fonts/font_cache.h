#pragma once

#include <windows.h>

#include <array>
#include <cstdint>

#include "model/attributes/char_format.h"
#include "model/drawing/output_kind.h"
#include "model/drawing/recently_used.h"
#include "model/fonts/font_key.h"

// The measures of a font on the printer and on the screen. Height, ascent, descent and internal leading are in twips;
// the other fields are in pixels of their device.
struct FontMetrics {
  TEXTMETRICA tallest;  // The printer's, unless the font is taller on the screen.
  TEXTMETRICA screen;
};

// The width of every character code, in twips.
using CharWidths = std::array<uint16_t, 256>;

// The measurements of recently used fonts. All text is measured through it. Angles are in tenths of a degree.
class FONTCACHE {
 public:
  FontMetrics GetMetrics(OutputKind kind, PrinterRef printer, const CHARFORMAT& format, uint16_t angle = 0);
  CharWidths GetPrinterCharWidths(PrinterRef printer, const CHARFORMAT& format, uint16_t angle = 0);
  // The widths on `dc`, which is mapped to twips, at its present scale.
  CharWidths GetDeviceCharWidths(HDC dc, OutputKind kind, PrinterRef printer, const CHARFORMAT& format,
                                 uint16_t angle = 0);

  // Forgets what was measured on a printer.
  void InvalidateAll();
  // Forgets every measurement.
  void ForgetAll();

 private:
  struct Key {
    bool operator==(const Key&) const = default;

    OutputKind kind;
    PrinterRef printer;
    FontKey font;
    int scale = 100;
  };

  RecentlyUsed<Key, FontMetrics, 30> metrics_;
  RecentlyUsed<Key, CharWidths, 20> printer_widths_;
  RecentlyUsed<Key, CharWidths, 20> device_widths_;
};

FONTCACHE& GetFontCache();
void ReleaseFontCache();
// For after Windows has gained or lost a font, when a face may be drawn with another font than the one it was measured
// in: a face that Windows lacks is drawn in a substitute, which the new font may have become. Makes no cache.
void ForgetMeasuredFonts();

// The average width of the letters a to z in tenths, weighted by how often they occur in English.
int AvgWidth(const CharWidths& widths);
