/*
 * Holds a bitmap together with a palette made from its colours, and copies it to a device context.
 * Loading from a resource ends in `Attach`, which sets bitmap, size and palette together.
 * `DrawWithPalette` wraps `Draw` in the selection of that palette.
 */
#include "model/images/dib.h"

#include <array>

#include "framework/gdi/device_context.h"

namespace {

constexpr UINT kMostColours = 256;

// A LOGPALETTE with room for all its entries.
struct PaletteDescription {
  // The members must keep the order and sizes of a LOGPALETTE, because `MakePalette` passes this
  // structure as one.
  WORD version = 0x300;
  WORD count = 0;
  std::array<PALETTEENTRY, kMostColours> entries{};
};

// The bitmap's own colours, or the halftone palette if it has no colour table.
CPalette MakePalette(HBITMAP bitmap) {
  const CClientDC screen(nullptr);
  const UniqueDC dc(CreateCompatibleDC(screen));
  // `GetDIBColorTable` reads the colours of the bitmap selected into the context, so this must
  // come first.
  const SelectScope selection(dc, bitmap);
  std::array<RGBQUAD, kMostColours> colours;
  PaletteDescription palette;
  palette.count = GetDIBColorTable(dc, 0, kMostColours, colours.data());
  if (palette.count == 0) return CPalette(CreateHalftonePalette(screen));

  for (UINT i = 0; i < palette.count; ++i) {
    // Copied member by member, since RGBQUAD stores blue first and PALETTEENTRY red.
    palette.entries[i] = {colours[i].rgbRed, colours[i].rgbGreen, colours[i].rgbBlue, 0};
  }
  return CPalette(CreatePalette(reinterpret_cast<const LOGPALETTE*>(&palette)));
}

}  // namespace

bool CDib::LoadFromResource(HINSTANCE module, UINT id) {
  const HANDLE bitmap =
      LoadImageA(module, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION | LR_DEFAULTSIZE);
  // If loading failed the handle is null, and `Attach` answers false.
  return Attach(static_cast<HBITMAP>(bitmap));
}

bool CDib::Attach(HBITMAP bitmap) {
  BITMAP description;
  // Checked before any member is set, so a failure leaves the earlier bitmap in place.
  if (!GetObjectA(bitmap, sizeof description, &description)) return false;
  bitmap_.reset(bitmap);
  size_ = {description.bmWidth, description.bmHeight};
  palette_ = MakePalette(bitmap);
  return true;
}

void CDib::DeleteObject() { *this = {}; }

bool CDib::Draw(HDC dc, const std::optional<CRect>& destination, const std::optional<CRect>& source) const {
  const CRect from = source.value_or(CRect(CPoint(), size_));
  const CRect to = destination.value_or(from);
  const UniqueDC memory(CreateCompatibleDC(dc));
  if (!bitmap_ || !memory) return false;

  const SelectScope selection(memory, bitmap_);
  if (to.Size() == from.Size()) {
    return BitBlt(dc, to.left, to.top, to.Width(), to.Height(), memory, from.left, from.top, SRCCOPY);
  }
  // Shrinking then drops surplus rows and columns instead of combining their colours bit by bit.
  const SettingScope<int, ::SetStretchBltMode> stretching(dc, COLORONCOLOR);
  return StretchBlt(dc, to.left, to.top, to.Width(), to.Height(), memory, from.left, from.top, from.Width(),
                    from.Height(), SRCCOPY);
}

bool CDib::DrawWithPalette(HDC dc, const std::optional<CRect>& destination, const std::optional<CRect>& source) const {
  const HPALETTE previous = SelectPalette(dc, palette_, FALSE);
  RealizePalette(dc);
  const bool drawn = Draw(dc, destination, source);
  // The old palette goes back before returning, so that `palette_` does not stay selected in a
  // context that may outlive it.
  SelectPalette(dc, previous, TRUE);
  return drawn;
}
