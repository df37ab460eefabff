/*
 * Draws a picture held as a packed bitmap and exchanges it with the clipboard as `CF_DIB`. `Draw`
 * parses the data on every call, then takes one of three ways: a missing-image mark if parsing
 * fails, a clipped stretch if the rectangle does not fit GDI, or else a plain stretch with bands
 * as the fallback. Pasting parses the block before it replaces the image's data, so a block that
 * fails leaves the old data in place.
 */
#include "model/images/raster_image.h"

#include <algorithm>

#include "framework/base/text.h"
#include "framework/io/path.h"
#include "model/drawing/draw_context.h"
#include "model/drawing/far_geometry.h"
#include "model/images/packed_dib.h"

namespace {

// Converts the band to a bitmap of the device's own format and stretches that. False if any step
// fails, so that the caller can retry with fewer rows.
bool DrawBand(HDC dc, const PackedDib& band, const CRect& rect) {
  const UniqueDC source(CreateCompatibleDC(dc));
  const CBitmap bitmap(CreateCompatibleBitmap(dc, band.GetWidth(), band.GetHeight()));
  if (!source || !bitmap) return false;
  if (!SetDIBits(dc, bitmap, 0, band.GetHeight(), band.GetBits(), band.GetInfo(), DIB_RGB_COLORS)) return false;
  // Selected only now, since `SetDIBits` needs a bitmap that is in no device context. Being
  // declared last, the selection is also undone before the bitmap is deleted.
  const SelectScope selection(source, bitmap);
  return StretchBlt(dc, rect.left, rect.top, rect.Width(), rect.Height(), source, 0, 0, band.GetWidth(),
                    band.GetHeight(), SRCCOPY);
}

}  // namespace

void DrawDibInBands(HDC dc, const PackedDib& dib, const CRect& rect) {
  const int height = dib.GetHeight();
  // Neighbouring bands compute their common edge from the same row, so rounding leaves no gap.
  // With 3 rows over a height of 100 and the bottom at 100, the edges are 100, 67, 33 and 0.
  const auto y_of = [&](int row) { return rect.bottom - MulDiv(rect.Height(), row, height); };
  // Starts at half the height. A failed band is tried again from the same row at half its size;
  // when even a single row fails, the height reaches 0 and the rest stays undrawn.
  for (int row = 0, band_height = std::max(height / 2, 1); row < height && band_height > 0;) {
    const int rows = std::min(band_height, height - row);
    if (DrawBand(dc, dib.GetBand(row, rows), {rect.left, y_of(row + rows), rect.right, y_of(row)})) {
      row += rows;
    } else {
      band_height /= 2;
    }
  }
}

int VIC_IMAGE::GetRasterKind(const std::string& path) {
  constexpr std::string_view kExtensions[] = {".bif", ".bmp", ".gif", ".jpg", ".pcx", ".tga", ".tif"};
  const auto found = std::find(std::begin(kExtensions), std::end(kExtensions), ToLower(ExtensionOf(path)));
  // The kind is the position in the table plus one, `.bif` being 1 and `.tif` 7, so reordering the
  // table changes the results.
  return found == std::end(kExtensions) ? 0 : found - std::begin(kExtensions) + 1;
}

namespace {

// Only the source pixels whose stretched images show, stretched over where the whole picture puts them.
void DrawFarDib(HDC dc, const PackedDib& dib, const CRect& rect) {
  CRect shown;
  GetClipBox(dc, &shown);
  const CSize pixels(dib.GetWidth(), dib.GetHeight());
  const std::optional<PictureCut> cut = ClipPicture(pixels, rect, HoldTo(shown, kGdiReach));
  if (!cut) return;
  // If 100 rows are cut at row 30 from the top, the source begins at row 100 - 30 = 70 from the
  // bottom.
  const CRect& to = cut->destination;
  // The rows of a packed bitmap are counted from its bottom.
  StretchDIBits(dc, to.left, to.top, to.Width(), to.Height(), cut->source.left, pixels.cy - cut->source.bottom,
                cut->source.Width(), cut->source.Height(), dib.GetBits(), dib.GetInfo(), DIB_RGB_COLORS, SRCCOPY);
}

}  // namespace

void VIC_IMAGE::Draw(DRAWCONTEXT& context, const CRect& rect) const {
  const std::optional<PackedDib> dib = PackedDib::Parse(GetDataHandle());
  if (!dib) return DrawMissingImage(context, rect);

  const HDC dc = context.GetDC();
  // Drops surplus rows and columns when shrinking, where the default mode would merge their
  // colours bitwise.
  const SettingScope<int, ::SetStretchBltMode> stretching(dc, COLORONCOLOR);
  if (!FitsGdi(rect)) return DrawFarDib(dc, *dib, rect);
  const int rows = StretchDIBits(dc, rect.left, rect.top, rect.Width(), rect.Height(), 0, 0, dib->GetWidth(),
                                 dib->GetHeight(), dib->GetBits(), dib->GetInfo(), DIB_RGB_COLORS, SRCCOPY);
  if ((rows == 0 || rows == static_cast<int>(GDI_ERROR)) && dib->CanBeBanded()) DrawDibInBands(dc, *dib, rect);
}

bool VIC_IMAGE::CopyToClipboard(HGLOBAL* copy) {
  const ByteSpan data = FetchData();
  UniqueGlobal block = data.empty() ? UniqueGlobal() : CopyToGlobal(data.data(), data.size());
  // With `copy` the caller gets the block and has to free it; without, it goes to the clipboard.
  if (!copy) return PutOnClipboard(CF_DIB, std::move(block));
  *copy = block.release();
  return *copy != nullptr;
}

std::optional<CRect> VIC_IMAGE::PasteFromClipboard(HDC, IDataObject*) {
  // The caller must have opened the clipboard. `dib` views the locked block, so the lock has to
  // last until the size is returned.
  const GlobalLockScope block(GetClipboardData(CF_DIB));
  const std::optional<PackedDib> dib = PackedDib::Parse(block.bytes());
  if (!dib) return std::nullopt;
  SetDataHandle({block.bytes().begin(), block.bytes().end()});
  return CRect(0, 0, dib->GetWidth(), dib->GetHeight());
}
