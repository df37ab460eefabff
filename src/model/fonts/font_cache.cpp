/*
 * Measures fonts by selecting them into a device context, and keeps the results in three
 * least-recently-used lists: metrics, printer widths and device widths. A lookup measures only if
 * its key is absent. Device widths build on the printer's, both as the fallback for a device that
 * cannot measure and as the yardstick for widening them. Results are returned as copies, so they
 * outlast the entry they came from.
 */
#include "model/fonts/font_cache.h"

#include <algorithm>
#include <optional>

#include "framework/base/process_wide.h"
#include "framework/gdi/device_context.h"
#include "model/fonts/log_font.h"
#include "model/pages/printer_table.h"

namespace {

// One weight for each letter from a to z; they add up to `kLetterWeightSum`, by which AvgWidth
// divides.
constexpr std::array<int, 26> kLetterWeights{29, 7,  14, 15, 59, 9,  9,  24, 28, 0, 4, 18, 9,
                                             31, 32, 15, 4,  30, 27, 49, 13, 2,  8, 2, 10, 0};
constexpr int kLetterWeightSum = 448;

// When the printer's average letter is wider than the device's by this many tenths, the device's widths grow by one.
constexpr int kWideningThreshold = 6;

ProcessWide<FONTCACHE> font_cache;

TEXTMETRICA MeasureFont(HDC dc, const CHARFORMAT& format, uint16_t angle) {
  const LOGFONTA description = MakeLogFontForDC(dc, format, angle);
  const CFont font(CreateFontIndirectA(&description));
  const SaveDCScope saved(dc);
  // In this mode the metrics come back in pixels, whatever mapping the context had. The loop below
  // turns four of them into twips: 20 pixels at 96 to the inch become 300.
  SetMapMode(dc, MM_TEXT);
  const SelectScope selection(dc, font);

  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  for (LONG* pixels : {&metrics.tmHeight, &metrics.tmAscent, &metrics.tmDescent, &metrics.tmInternalLeading}) {
    *pixels = MulDiv(*pixels, kTwipsPerInch, GetDeviceCaps(dc, LOGPIXELSY));
  }
  return metrics;
}

// Nothing if the device cannot measure, as a metafile cannot.
std::optional<CharWidths> FillWidths(HDC dc, const CHARFORMAT& format, uint16_t angle) {
  const LOGFONTA description = MakeLogFontTwips(format, angle);
  const CFont font(CreateFontIndirectA(&description));
  const SelectScope selection(dc, font);
  TEXTMETRICA metrics{};
  if (!GetTextMetricsA(dc, &metrics)) return std::nullopt;

  CharWidths widths;
  for (size_t code = 0; code < widths.size(); ++code) {
    const char character = static_cast<char>(code);
    SIZE extent{};
    GetTextExtentPointA(dc, &character, 1, &extent);
    // The extent of a single character includes the overhang that GDI adds for a synthesized
    // style, so it is taken off. The clamp keeps a negative result from wrapping in the unsigned
    // width.
    widths[code] = static_cast<uint16_t>(std::clamp<LONG>(extent.cx - metrics.tmOverhang, 0, INT16_MAX));
  }
  return widths;
}

// The pixels that an inch of the page takes up.
int GetScale(HDC dc) {
  SIZE viewport{1, 1};
  SIZE window{1, 1};
  GetViewportExtEx(dc, &viewport);
  GetWindowExtEx(dc, &window);
  // With a window of 1440 and a viewport of 96 this gives 96; at double zoom, a viewport of 192,
  // it gives 192.
  return MulDiv(kTwipsPerInch, viewport.cx, window.cx);
}

}  // namespace

FontMetrics FONTCACHE::GetMetrics(OutputKind kind, PrinterRef printer, const CHARFORMAT& format, uint16_t angle) {
  return metrics_.Get({kind, printer, {format, angle}}, [&] {
    const TEXTMETRICA on_printer = MeasureFont(PrinterDC(printer), format, angle);
    const TEXTMETRICA on_screen = MeasureFont(CClientDC(nullptr), format, angle);
    // The heights can be compared because both are in twips by now: 300 on the printer and 315 on
    // the screen choose the screen's, while equal heights choose the printer's.
    return FontMetrics{on_printer.tmHeight < on_screen.tmHeight ? on_screen : on_printer, on_screen};
  });
}

CharWidths FONTCACHE::GetPrinterCharWidths(PrinterRef printer, const CHARFORMAT& format, uint16_t angle) {
  return printer_widths_.Get({OutputKind::Printer, printer, {format, angle}},
                             [&] { return FillWidths(PrinterDC(printer), format, angle).value_or(CharWidths{}); });
}

CharWidths FONTCACHE::GetDeviceCharWidths(HDC dc, OutputKind kind, PrinterRef printer, const CHARFORMAT& format,
                                          uint16_t angle) {
  // The scale is part of the key, so each zoom has widths of its own.
  return device_widths_.Get({kind, printer, {format, angle}, GetScale(dc)}, [&] {
    // This may fill or reorder `printer_widths_`, but not the list whose lookup is under way.
    const CharWidths on_printer = GetPrinterCharWidths(printer, format, angle);
    CharWidths widths = FillWidths(dc, format, angle).value_or(on_printer);
    const int printer_average =
        MulDiv(AvgWidth(on_printer), GetDeviceCaps(dc, LOGPIXELSX), GetPrinterTable().GetResolution(printer).cx);
    // AvgWidth counts in tenths, so a difference of 6 stands for 0.6 of a unit and widens every
    // character code; a difference of 5 changes nothing.
    if (printer_average - AvgWidth(widths) >= kWideningThreshold) {
      for (uint16_t& width : widths) ++width;
    }
    return widths;
  });
}

void FONTCACHE::InvalidateAll() {
  metrics_.Clear();
  printer_widths_.Clear();
}

void FONTCACHE::ForgetAll() {
  InvalidateAll();
  device_widths_.Clear();
}

FONTCACHE& GetFontCache() { return font_cache.Get(); }

void ForgetMeasuredFonts() {
  if (FONTCACHE* cache = font_cache.GetIfMade()) cache->ForgetAll();
}

void ReleaseFontCache() { font_cache.Release(); }

int AvgWidth(const CharWidths& widths) {
  int sum = 0;
  for (size_t letter = 0; letter < kLetterWeights.size(); ++letter)
    sum += kLetterWeights[letter] * widths['a' + letter];
  // The factor of 10 gives tenths: if every letter is 100 wide, the sum is 44800 and the result
  // 1000.
  return MulDiv(sum, 10, kLetterWeightSum);
}
