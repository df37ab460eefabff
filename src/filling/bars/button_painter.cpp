/*
 * Draws toolbar buttons, labels and dividers, taking the pictures from one strip bitmap.
 * LoadImages comes before DrawButton: it builds the strip, the one-bit mask, the dither brush and
 * a snapshot of the system colours. The snapshot also tells ink from background later, so it must
 * match the colours that the strip was drawn with. The mask is scratch space that even const
 * methods overwrite, so CreateMask has to run before PaintThroughMask for each new picture.
 */
#include "filling/bars/button_painter.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "framework/base/module.h"
#include "framework/base/text.h"

namespace {

// Raster operations that paint the brush where the mask is set, or clear, and leave the rest.
constexpr DWORD kBrushWhereSet = 0x00E20746;
constexpr DWORD kBrushWhereClear = 0x00B8074A;

constexpr int kLabelMargin = 3;
constexpr int kMostColours = 16;

// BITMAPINFO declares room for one colour only. This keeps the header and a whole colour table in
// one block, as GDI expects them.
template <int Colours>
struct PalettedHeader {
  BITMAPINFOHEADER header;
  RGBQUAD colours[Colours];
};

// An RGBQUAD starts with blue, a COLORREF with red.
RGBQUAD ToQuad(COLORREF colour) { return {GetBValue(colour), GetGValue(colour), GetRValue(colour), 0}; }

// The four greys of a picture stand for the colours of a button.
RGBQUAD InSystemColours(RGBQUAD colour, const TOOLBARCOLORS& system) {
  switch (RGB(colour.rgbRed, colour.rgbGreen, colour.rgbBlue)) {
    case 0x000000:
      return ToQuad(system.text);
    case 0x808080:
      return ToQuad(system.shadow);
    case 0xC0C0C0:
      return ToQuad(system.face);
    case 0xFFFFFF:
      return ToQuad(system.highlight);
    default:
      return colour;
  }
}

// The resource is one of our own bitmaps of 16 colours. A missing one draws nothing.
void LoadSysColorBitmap(UINT id, const TOOLBARCOLORS& colours, HDC dc, const CRect& cell) {
  const HINSTANCE module = AfxGetInstanceHandle();
  const HRSRC resource = FindResource(module, MAKEINTRESOURCE(id), RT_BITMAP);
  PalettedHeader<kMostColours> info;
  if (!resource || SizeofResource(module, resource) < sizeof info) return;
  const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(module, resource)));
  // The resource is read-only, so the colours are replaced in a copy. The pixels are still read
  // from the resource, right behind its colour table.
  std::memcpy(&info, bytes, sizeof info);
  if (info.header.biBitCount != 4) return;
  for (RGBQUAD& colour : info.colours) colour = InSystemColours(colour, colours);

  const SaveDCScope state(dc);
  // Keeps a picture that is too large out of its neighbour's cell. The scope lifts the clipping
  // again.
  IntersectClipRect(dc, cell.left, cell.top, cell.right, cell.bottom);
  const int width = info.header.biWidth;
  const int height = info.header.biHeight;
  StretchDIBits(dc, cell.left, cell.top, width, height, 0, 0, width, height, bytes + sizeof info,
                reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, SRCCOPY);
}

// The rows alternate 01010101 and 10101010, which gives a checkerboard of face and highlight. Each
// row is filled up to four bytes, as a DIB demands.
CBrush CreateDitherBrush(const TOOLBARCOLORS& colours) {
  const struct {
    PalettedHeader<2> info;
    BYTE rows[8][4];
  } pattern{{{sizeof(BITMAPINFOHEADER), 8, 8, 1, 1, BI_RGB, 0, 0, 0, 0, 0},
             {ToQuad(colours.face), ToQuad(colours.highlight)}},
            {{0x55}, {0xAA}, {0x55}, {0xAA}, {0x55}, {0xAA}, {0x55}, {0xAA}}};
  return CBrush(CreateDIBPatternBrushPt(&pattern, DIB_RGB_COLORS));
}

CFont CreateLabelFont() {
  LOGFONT font{};
  // A negative height sets the size of the characters, without the internal leading.
  font.lfHeight = -11;
  font.lfWeight = FW_NORMAL;
  font.lfPitchAndFamily = VARIABLE_PITCH;
  CopyText(font.lfFaceName, "Arial");
  return CFont(CreateFontIndirect(&font));
}

// With images of 16 by 15, index 2 gives the cell from 32, 0 to 48, 15.
CRect CellOf(int index, CSize image) { return {CPoint(index * image.cx, 0), image}; }

}  // namespace

TOOLBARCOLORS TOOLBARCOLORS::Current() {
  return {.face = GetSysColor(COLOR_BTNFACE),
          .shadow = GetSysColor(COLOR_BTNSHADOW),
          .highlight = GetSysColor(COLOR_BTNHIGHLIGHT),
          .text = GetSysColor(COLOR_BTNTEXT),
          .frame = GetSysColor(COLOR_WINDOWFRAME)};
}

ButtonPainter::ButtonPainter()
    : label_font_(CreateLabelFont()), strip_dc_(CreateCompatibleDC(nullptr)), mask_dc_(CreateCompatibleDC(nullptr)) {
  if (!strip_dc_ || !mask_dc_) throw std::bad_alloc();
}

void ButtonPainter::LoadImages(std::span<const TOOLBUTTON> items, UINT ButtonImages::*variant, const Look& look) {
  const int count = static_cast<int>(items.size());
  const CRect whole(0, 0, look.image.cx * count, look.image.cy);
  // Made to suit the screen, because a fresh memory context holds a one-bit bitmap and would yield
  // a strip without colours.
  CBitmap strip(CreateCompatibleBitmap(CClientDC(nullptr), whole.Width(), whole.Height()));
  CBitmap mask(CreateBitmap(look.button.cx - 2, look.button.cy - 2, 1, 1, nullptr));
  // On failure the earlier pictures, mask and colours all stay in use.
  if (!strip || !mask) return;
  // The new bitmaps are selected before the old ones are replaced, since GDI does not delete a
  // bitmap that is still selected into a context.
  SelectObject(strip_dc_, strip);
  SelectObject(mask_dc_, mask);
  strip_ = std::move(strip);
  mask_ = std::move(mask);
  colours_ = TOOLBARCOLORS::Current();
  dither_ = CreateDitherBrush(colours_);

  FillRect(strip_dc_, &whole, GetSysColorBrush(COLOR_BTNFACE));
  for (int index = 0; index < count; ++index) {
    if (const UINT id = items[index].images.*variant) {
      LoadSysColorBitmap(id, colours_, strip_dc_, CellOf(index, look.image));
    }
  }
}

bool ButtonPainter::HaveSystemColoursChanged() const { return colours_ != TOOLBARCOLORS::Current(); }

CSize ButtonPainter::MeasureLabel(const std::string& label) const {
  if (label.empty()) return {};
  const SelectScope font(strip_dc_, label_font_);
  CRect rect;
  DrawText(strip_dc_, label.c_str(), -1, &rect, DT_CALCRECT);
  return rect.Size();
}

void ButtonPainter::DrawButton(CDC& dc, const TOOLBUTTON& button, int index, const Look& look) const {
  const CRect face = CRect(button.rect.TopLeft(), look.button).Inflated(-1, -1);
  const CRect cell = CellOf(index, look.image);
  const bool down = button.pressed || button.checked;
  const CSize push = down ? CSize(1, 1) : CSize();
  const CSize label(std::min<int>(button.label_size.cx, button.rect.Width() - 2 * kLabelMargin),
                    std::min<int>(button.label_size.cy, button.rect.Height() - 2 * kLabelMargin));
  // Image 15 and label 14 need a button higher than 37. At 40 the face is 38 high, the picture
  // starts at 2 and the label at 21.
  const bool with_label = look.labels && look.button.cy > look.image.cy + label.cy + 8;

  // A button of 24 by 22 with an image of 16 by 15 has a face of 22 by 20, so the picture goes to
  // 2, 2, or to 3, 3 when down.
  CPoint offset((face.Width() - look.image.cx - 1) >> 1, (face.Height() - look.image.cy) >> 1);
  if (with_label) offset.y = std::max<int>((face.Height() - label.cy - look.image.cy - 4) >> 1, 2);
  offset = offset + push;

  DrawButtonFrame(dc, face, look.flat, button.hot, down);
  DrawImage(dc, cell, face, offset, button.disabled);
  if (button.checked && !button.hot && !button.pressed) {
    // The painted area starts one pixel inside the face, so the mask's picture moves back by one
    // to lie exactly over the drawn one. The dither then fills only the background.
    CreateMask(cell, offset - CSize(1, 1), face.Size(), button.disabled);
    const int rim = look.flat ? 0 : 1;  // What stays free at the right and at the bottom.
    PaintThroughMask(dc, dither_, {face.left + 1, face.top + 1, face.right - rim, face.bottom - rim}, kBrushWhereSet);
  }
  if (with_label) {
    const CPoint place((face.Width() - label.cx) >> 1, face.Height() - label.cy - kLabelMargin);
    DrawLabel(dc, button, {face.TopLeft() + place + push, label});
  }
}

// `area` is the button without its outermost line of pixels.
void ButtonPainter::DrawButtonFrame(CDC& dc, const CRect& area, bool flat, bool hot, bool down) const {
  const auto fill = [&](int left, int top, int width, int height, COLORREF colour) {
    dc.FillSolidRect({CPoint(left, top), CSize(width, height)}, colour);
  };
  const int x = area.left, y = area.top, w = area.Width(), h = area.Height();

  if (flat) {
    fill(x - 1, y - 1, w + 1, h + 1, colours_.face);
    const COLORREF light = colours_.highlight, dark = colours_.shadow;
    // Down wins over hot: the edges are then dark at the top left, which looks sunken.
    if (down || hot) dc.Draw3dRect(area, down ? dark : light, down ? light : dark);
  } else if (down) {
    fill(x, y, w, h, colours_.face);
    fill(x - 1, y - 1, w + 2, 1, colours_.frame);
    fill(x - 1, y - 1, 1, h + 2, colours_.frame);
    fill(x, y + h, w, 1, colours_.highlight);
    fill(x + w, y, 1, h + 1, colours_.highlight);
    fill(x, y, w, 1, colours_.shadow);
    fill(x, y, 1, h, colours_.shadow);
  } else {
    fill(x, y, w - 1, h - 1, colours_.face);
    dc.Draw3dRect(area.Inflated(1, 1), colours_.highlight, colours_.frame);
    fill(x, y + h - 1, w - 1, 1, colours_.shadow);
    fill(x + w - 1, y, 1, h, colours_.shadow);
  }
}

// A disabled picture is embossed.
void ButtonPainter::DrawImage(CDC& dc, const CRect& cell, const CRect& face, CPoint offset, bool disabled) const {
  if (disabled) {
    CreateMask(cell, offset, face.Size(), false);
    // The highlight goes first, one pixel lower right, so that the shadow copy covers it and
    // leaves only a light rim.
    PaintThroughMask(dc, GetSysColorBrush(COLOR_BTNHIGHLIGHT), face + CPoint(1, 1), kBrushWhereClear);
    PaintThroughMask(dc, GetSysColorBrush(COLOR_BTNSHADOW), face, kBrushWhereClear);
  } else {
    BitBlt(dc, face.left + offset.x, face.top + offset.y, cell.Width(), cell.Height(), strip_dc_, cell.left, cell.top,
           SRCCOPY);
  }
}

// The mask is clear where the picture has ink: any colour but those of the face and the highlight.
void ButtonPainter::CreateMask(const CRect& cell, CPoint offset, CSize size, bool with_shadow) const {
  const auto set_where = [&](COLORREF colour, DWORD operation) {
    // When GDI copies colour to one bit, pixels of the source's background colour become 1 and all
    // others 0.
    SetBkColor(strip_dc_, colour);
    BitBlt(mask_dc_, offset.x, offset.y, cell.Width(), cell.Height(), strip_dc_, cell.left, cell.top, operation);
  };
  // Whatever lies around the picture counts as background. The second copy below is combined by
  // OR, so it adds the highlight to the face pixels already set.
  PatBlt(mask_dc_, 0, 0, size.cx, size.cy, WHITENESS);
  set_where(colours_.face, SRCCOPY);
  set_where(colours_.highlight, SRCPAINT);
  // Combines the mask with itself moved by one pixel, so that the light rim of a disabled picture
  // counts as ink too.
  if (with_shadow) BitBlt(mask_dc_, 1, 1, size.cx - 1, size.cy - 1, mask_dc_, 0, 0, SRCAND);
}

void ButtonPainter::PaintThroughMask(CDC& dc, HBRUSH brush, const CRect& area, DWORD operation) const {
  // From one bit to colour, 0 takes the text colour and 1 the background colour. The raster
  // operations need these as pure black and white.
  const TextColorScope clear(dc, RGB(0, 0, 0));
  const BkColorScope set(dc, RGB(255, 255, 255));
  const SelectScope paint(dc, brush);
  BitBlt(dc, area.left, area.top, area.Width(), area.Height(), mask_dc_, 0, 0, operation);
}

void ButtonPainter::DrawLabel(CDC& dc, const TOOLBUTTON& button, const CRect& area) const {
  const SelectScope font(dc, label_font_);
  // Otherwise the second copy of a disabled label would wipe out the first.
  const BkModeScope mode(dc, TRANSPARENT);
  const auto draw = [&](CRect rect, COLORREF colour) {
    const TextColorScope ink(dc, colour);
    DrawText(dc, button.label.c_str(), -1, &rect, DT_LEFT);
  };
  if (button.disabled) draw(area + CPoint(1, 1), colours_.highlight);
  draw(area, button.disabled ? colours_.shadow : colours_.text);
}

void ButtonPainter::DrawDivider(CDC& dc, const CRect& item, CSize bar, bool horizontal) const {
  // For an item from 100 to 108 across, the dark line is at 103 and the light one at 104.
  const CPoint middle = item.CenterPoint() - CSize(1, 1);
  const CRect line =
      horizontal ? CRect(middle.x, item.top, middle.x + 1, bar.cy) : CRect(item.left, middle.y, bar.cx, middle.y + 1);
  dc.FillSolidRect(line, colours_.shadow);
  dc.FillSolidRect(line + (horizontal ? CPoint(1, 0) : CPoint(0, 1)), colours_.highlight);
}
