/*
 * Records one printed page as an enhanced metafile and turns it into screen pixels at whatever
 * size is asked for. The constructor has the view print into the recording, with the printer as
 * reference device, and keeps the sheet's measurements. `Draw` copies finished pixels and calls
 * `Render` only when the size differs from the last one. `Render` plays the recording into a
 * larger bitmap and averages that down.
 */
#include "framework/printing/page_picture.h"

#include <algorithm>
#include <span>

#include "framework/base/scope.h"
#include "framework/documents/view.h"
#include "framework/gdi/device_context.h"
#include "framework/printing/print_info.h"

namespace {

// Thin rules drop out of a coarser rendering, so a small sheet is rendered large and then averaged down.
constexpr int kLeastDotsPerInch = 180;

// A device without a physical page reports zero for these, and its printable area then stands for
// the sheet.
CSize PhysicalSize(HDC printer) {
  const CSize size(GetDeviceCaps(printer, PHYSICALWIDTH), GetDeviceCaps(printer, PHYSICALHEIGHT));
  if (size.cx > 0 && size.cy > 0) return size;
  return {GetDeviceCaps(printer, HORZRES), GetDeviceCaps(printer, VERTRES)};
}

// The whole sheet, in hundredths of a millimetre from the corner of its printable area.
CRect SheetFrame(HDC printer) {
  const auto caps = [printer](int index) { return GetDeviceCaps(printer, index); };
  // `HORZSIZE` is in millimetres. With 4000 dots over 200 mm, a dot is 5 units; an offset of 100
  // dots puts the sheet's left edge at -500.
  const auto x = [&caps](int dots) { return MulDiv(dots, caps(HORZSIZE) * 100, caps(HORZRES)); };
  const auto y = [&caps](int dots) { return MulDiv(dots, caps(VERTSIZE) * 100, caps(VERTRES)); };
  const CRect sheet(-CPoint(caps(PHYSICALOFFSETX), caps(PHYSICALOFFSETY)), PhysicalSize(printer));
  return {x(sheet.left), y(sheet.top), x(sheet.right), y(sheet.bottom)};
}

BITMAPINFO PixelFormat(CSize size) {
  // The positive height means that rows run from the bottom up. The fine and the averaged bitmap
  // both use this format, so averaging need not flip anything.
  return {{sizeof(BITMAPINFOHEADER), size.cx, size.cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0}, {}};
}

// `fine` is `factor` times `size` each way. Not every system averages when it shrinks a bitmap itself.
std::vector<RGBQUAD> AverageBlocks(const RGBQUAD* fine, CSize size, int factor) {
  std::vector<RGBQUAD> pixels;
  pixels.reserve(static_cast<size_t>(size.cx) * size.cy);
  const auto mean = [factor](int sum) { return static_cast<BYTE>(sum / (factor * factor)); };
  for (int y = 0; y < size.cy; ++y) {
    for (int x = 0; x < size.cx; ++x) {
      int blue = 0, green = 0, red = 0;
      for (int row = y * factor; row < (y + 1) * factor; ++row) {
        // A fine row is `size.cx * factor` pixels long. With a width of 100 and a factor of 2, row
        // 3 and `x` 5 give (300 + 5) * 2 = 610, which is 3 * 200 + 10.
        for (const RGBQUAD& pixel : std::span(fine + (row * size.cx + x) * factor, factor)) {
          blue += pixel.rgbBlue;
          green += pixel.rgbGreen;
          red += pixel.rgbRed;
        }
      }
      pixels.push_back({mean(blue), mean(green), mean(red), 0});
    }
  }
  return pixels;
}

}  // namespace

// `finest_width_` is computed from the two members before it, so they must stay declared ahead of
// it.
PagePicture::PagePicture(CView& view, CPrintInfo& info)
    : sheet_dots_(PhysicalSize(info.printer_dc)),
      printer_dots_per_inch_(GetDeviceCaps(info.printer_dc, LOGPIXELSX), GetDeviceCaps(info.printer_dc, LOGPIXELSY)),
      finest_width_(SheetSize(kLeastDotsPerInch).cx) {
  const CRect frame = SheetFrame(info.printer_dc);
  const HDC recorder = CreateEnhMetaFile(info.printer_dc, nullptr, &frame, nullptr);
  if (!recorder) return;
  // Declared before `dc`, so the metafile is closed after `dc` has gone, and also when printing
  // throws.
  const ScopeExit close([&] { recording_.reset(CloseEnhMetaFile(recorder)); });
  const SaveDCScope printer_state(info.printer_dc);
  CDC dc(recorder, info.printer_dc);
  dc.SetPrinting(true);
  view.OnPrint(dc, info);
}

CSize PagePicture::SheetSize(HDC printer, int dots_per_inch) {
  const CSize size = PhysicalSize(printer);
  return {MulDiv(size.cx, dots_per_inch, GetDeviceCaps(printer, LOGPIXELSX)),
          MulDiv(size.cy, dots_per_inch, GetDeviceCaps(printer, LOGPIXELSY))};
}

// Uses the measurements kept at construction, since the printer may have been set up for another
// sheet since.
CSize PagePicture::SheetSize(int dots_per_inch) const {
  return {MulDiv(sheet_dots_.cx, dots_per_inch, printer_dots_per_inch_.cx),
          MulDiv(sheet_dots_.cy, dots_per_inch, printer_dots_per_inch_.cy)};
}

void PagePicture::Draw(HDC screen, const CRect& sheet) {
  if (sheet.IsRectEmpty()) return;
  // `Render` notes the size before it tries, so a size that had no memory is not tried again at
  // each repaint.
  if (sheet.Size() != size_) Render(sheet.Size());
  if (pixels_.empty()) return;
  const BITMAPINFO format = PixelFormat(size_);
  SetDIBitsToDevice(screen, sheet.left, sheet.top, size_.cx, size_.cy, 0, 0, 0, size_.cy, pixels_.data(), &format,
                    DIB_RGB_COLORS);
}

void PagePicture::Render(CSize size) {
  size_ = size;
  pixels_.clear();
  // Rounded up, so that the fine bitmap is at least `finest_width_` wide. For 1530 and a sheet 600
  // wide the factor is 3, giving 1800; from 1530 on it is 1. `Draw` has ruled out a zero width.
  const int factor = std::max<int>((finest_width_ + size.cx - 1) / size.cx, 1);
  const CRect fine(0, 0, size.cx * factor, size.cy * factor);
  const BITMAPINFO format = PixelFormat(fine.Size());
  void* fine_pixels = nullptr;
  const CBitmap bitmap(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &fine_pixels, nullptr, 0));
  if (!bitmap) return;

  const UniqueDC dc(CreateCompatibleDC(nullptr));
  const SelectScope selected(dc, bitmap);
  // The recording holds only what was drawn, so the paper must be painted first.
  PatBlt(dc, 0, 0, fine.right, fine.bottom, WHITENESS);
  PlayEnhMetaFile(dc, recording_, &fine);
  // GDI may batch its drawing, which must be finished before the pixels are read directly.
  GdiFlush();
  pixels_ = AverageBlocks(static_cast<const RGBQUAD*>(fine_pixels), size, factor);
}
