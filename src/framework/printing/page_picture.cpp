#include "framework/printing/page_picture.h"

#include "framework/base/scope.h"
#include "framework/documents/view.h"
#include "framework/gdi/device_context.h"
#include "framework/printing/print_info.h"

namespace {

// Thin rules drop out of a coarser rendering, so a small sheet is rendered large and then averaged down.
constexpr int kLeastDotsPerInch = 120;

CSize PhysicalSize(HDC printer) {
  const CSize size(GetDeviceCaps(printer, PHYSICALWIDTH), GetDeviceCaps(printer, PHYSICALHEIGHT));
  if (size.cx > 0 && size.cy > 0) return size;
  return {GetDeviceCaps(printer, HORZRES), GetDeviceCaps(printer, VERTRES)};
}

// The whole sheet, in hundredths of a millimetre from the corner of its printable area.
CRect SheetFrame(HDC printer) {
  const auto caps = [printer](int index) { return GetDeviceCaps(printer, index); };
  const auto x = [&caps](int dots) { return MulDiv(dots, caps(HORZSIZE) * 100, caps(HORZRES)); };
  const auto y = [&caps](int dots) { return MulDiv(dots, caps(VERTSIZE) * 100, caps(VERTRES)); };
  const CRect sheet(-CPoint(caps(PHYSICALOFFSETX), caps(PHYSICALOFFSETY)), PhysicalSize(printer));
  return {x(sheet.left), y(sheet.top), x(sheet.right), y(sheet.bottom)};
}

}  // namespace

PagePicture::PagePicture(CView& view, CPrintInfo& info)
    : finest_width_(SheetSize(info.printer_dc, kLeastDotsPerInch).cx) {
  const CRect frame = SheetFrame(info.printer_dc);
  const HDC recorder = CreateEnhMetaFile(info.printer_dc, nullptr, &frame, nullptr);
  if (!recorder) return;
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

void PagePicture::Draw(HDC screen, const CRect& sheet) {
  if (sheet.IsRectEmpty()) return;
  if (sheet.Size() != rendered_size_) {
    rendered_size_ = sheet.Size();
    rendering_ = Render(screen, rendered_size_);
  }
  const UniqueDC source(CreateCompatibleDC(screen));
  const SelectScope bitmap(source, rendering_);
  BitBlt(screen, sheet.left, sheet.top, sheet.Width(), sheet.Height(), source, 0, 0, SRCCOPY);
}

CBitmap PagePicture::Render(HDC screen, CSize size) const {
  const CSize doubled(2 * size.cx, 2 * size.cy);
  const CBitmap finer = size.cx < finest_width_ ? Render(screen, doubled) : CBitmap();
  CBitmap result(CreateCompatibleBitmap(screen, size.cx, size.cy));
  const UniqueDC target(CreateCompatibleDC(screen));
  const SelectScope target_bitmap(target, result);
  if (finer) {
    const UniqueDC source(CreateCompatibleDC(screen));
    const SelectScope source_bitmap(source, finer);
    SetStretchBltMode(target, HALFTONE);
    StretchBlt(target, 0, 0, size.cx, size.cy, source, 0, 0, doubled.cx, doubled.cy, SRCCOPY);
  } else {
    const CRect sheet(CPoint(), size);
    PatBlt(target, 0, 0, size.cx, size.cy, WHITENESS);
    PlayEnhMetaFile(target, recording_, &sheet);
  }
  return result;
}
