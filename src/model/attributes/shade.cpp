/*
 * Fills rectangles, round rectangles and ellipses with one colour or a two-coloured pattern, and
 * keeps the shade in records. FillRect does the painting; the other two fills clip to their
 * outline and call it, and draw the figure with a GDI call when the clip cannot be had. Pattern
 * brushes and tiles take their colours from the device context, so these are set before painting
 * and must stay set until it ends. A transparent shade paints nothing.
 */
#include "model/attributes/shade.h"

#include <algorithm>

#include "model/attributes/attribute_tables.h"
#include "model/attributes/pattern_table.h"
#include "model/drawing/draw_context.h"
#include "model/drawing/far_geometry.h"
#include "model/drawing/solid_brush.h"
#include "model/records/record_archive.h"
#include "model/system/user_settings.h"

namespace {

// Both records hold the two colours and the pattern; the newer one adds the transparent flag.
// Write uses only the newer.
constexpr RecordTag kOldShadeRecord = 0x81;
constexpr RecordTag kShadeRecord = 0x82;

// The one colour that a shade shows, unless it shows two.
std::optional<COLORREF> GetPlainColour(const BASICSHADE& shade) {
  const int pattern = PATTERNTABLE::Normalize(shade.GetPattern());
  if (pattern == BASICSHADE::kForegroundOnly) return shade.GetForeground();
  // With two equal colours the pattern cannot be seen, so it counts as plain whatever its index.
  if (pattern == BASICSHADE::kBackgroundOnly || shade.GetForeground() == shade.GetBackground()) {
    return shade.GetBackground();
  }
  return std::nullopt;
}

// A pattern brush has one dot for each of a printer's pixels, which is finer than the user may want.
bool IsEnlargedOn(const DRAWCONTEXT& context, const BASICSHADE& shade) {
  if (context.output_kind != OutputKind::Printer) return false;
  const USERSETTINGS& settings = GetUserSettings();
  return !(shade.IsSpecialPattern() ? settings.print_pattern_fine : settings.print_shade_fine);
}

void FillWithTiles(DRAWCONTEXT& context, const CRect& rect, const BASICSHADE& shade) {
  CDC& dc = context.GetDC();
  const int dots_per_inch = shade.IsSpecialPattern() ? 100 : 150;
  // MulDiv rounds to the nearest, so a printer of 600 pixels an inch gets dots of 6 pixels for a
  // special pattern and 4 for a tint. The scale is at least 1, because a tile without size would
  // mean a division by zero in the loops below.
  const auto scale = [&](int axis) { return std::max(MulDiv(dc.GetDeviceCaps(axis), 1, dots_per_inch), 1); };
  const auto& tile = GetPatternTable().GetScaledTile(shade.GetPattern(), {scale(LOGPIXELSX), scale(LOGPIXELSY)});

  // Converted while the page mapping still holds; after the switch to device units coordinates are
  // pixels.
  const CRect area = context.SnapToFarDevice(rect);
  const SAVEDMAPPING device_units(context);
  const CRect visible = area & device_units.GetClipBox();
  const UniqueDC source(CreateCompatibleDC(dc));
  if (visible.IsRectEmpty() || !source) return;

  // Tiles are counted from the area's corner, so that the bands of a page join up.
  const SelectScope selection(source, tile.bitmap);
  // Steps back to the last tile edge at or above the visible part. With the area's top at 10,
  // tiles 192 high and the visible top at 500, the remainder is 106 and the first row starts at
  // 394, two tiles below 10.
  for (int y = visible.top - (visible.top - area.top) % tile.size.cy; y < visible.bottom; y += tile.size.cy) {
    for (int x = visible.left - (visible.left - area.left) % tile.size.cx; x < visible.right; x += tile.size.cx) {
      // No tile starts left of or above the area, so the cut takes away only its right and bottom,
      // and the copy can begin at the tile's own corner.
      const CRect copy = CRect(CPoint(x, y), tile.size) & area;
      // The tile is monochrome: GDI paints its 0 bits in the text colour and its 1 bits in the
      // background colour, which FillRect has set.
      BitBlt(dc, x, y, copy.Width(), copy.Height(), source, 0, 0, SRCCOPY);
    }
  }
}

}  // namespace

// Without a shade, or with a transparent one, the null brush leaves the inside of a figure
// unpainted. Otherwise even a plain colour goes through a pattern brush, which needs both colours
// set.
ShadeBrushScope::ShadeBrushScope(HDC dc, const BASICSHADE* shade)
    : brush_(dc, shade && !shade->IsTransparent() ? GetPatternBrush(shade->GetPattern()) : GetStockObject(NULL_BRUSH)),
      foreground_(dc, shade ? shade->GetForeground() : RGB(0, 0, 0)),
      background_(dc, shade ? shade->GetBackground() : RGB(255, 255, 255)) {}

bool BASICSHADE::operator==(const BASICSHADE& other) const {
  return foreground_ == other.foreground_ && background_ == other.background_ && pattern_ == other.pattern_ &&
         transparent_ == other.transparent_;
}

// The cast throws std::bad_cast if the source is another kind of shade.
void BASICSHADE::CopyFrom(const SHADE& source) { *this = dynamic_cast<const BASICSHADE&>(source); }

void BASICSHADE::Write(RECORDARCHIVE& records, uint8_t section_tag) const {
  if (StoreCompactly(*this)) return;
  records.WriteGroup(section_tag, [&] {
    records.WriteRecord(kShadeRecord, [&] {
      records.Write<COLORREF>(foreground_);
      records.Write<COLORREF>(background_);
      records.Write<int16_t>(pattern_);
      records.Write<uint16_t>(transparent_);
    });
  });
}

void BASICSHADE::Read(RECORDARCHIVE& records) {
  records.ReadGroup([&](RecordTag tag) {
    if (tag != kShadeRecord && tag != kOldShadeRecord) return false;
    records.ReadLength();
    foreground_ = records.Read<COLORREF>();
    background_ = records.Read<COLORREF>();
    pattern_ = records.Read<int16_t>();
    if (tag == kShadeRecord) {
      transparent_ = records.Read<uint16_t>();
    } else {
      // Older forms have no flag: there plain white means no fill.
      transparent_ = background_ == RGB(255, 255, 255) && pattern_ == kBackgroundOnly;
    }
    return true;
  });
}

bool BASICSHADE::IsLeftToRules(const DRAWCONTEXT& context, Force force) const {
  return context.rule_printing && force == Force::No && CanPrintAsRules();
}

void BASICSHADE::FillRect(DRAWCONTEXT& context, const CRect& rect, Figure figure, Force force) const {
  // An ellipse is drawn even while the page is printed as rules.
  if (figure != Figure::Ellipse && IsLeftToRules(context, force)) return;
  if (IsTransparent() || !context.IsVisible(rect)) return;

  const HDC dc = context.GetDC();
  const CRect logical = context.PageToLogical(rect);
  // A plain colour needs neither pattern brush nor tiles, on a printer either.
  if (const std::optional<COLORREF> colour = GetPlainColour(*this)) {
    ::FillRect(dc, &logical, SolidBrush(*colour));
    return;
  }
  const TextColorScope foreground(dc, foreground_);
  const BkColorScope background(dc, background_);
  if (IsEnlargedOn(context, *this)) {
    FillWithTiles(context, rect, *this);
  } else {
    ::FillRect(dc, &logical, GetPatternBrush(pattern_));
  }
}

void BASICSHADE::FillRoundRect(DRAWCONTEXT& context, const CRect& rect, int rounding, Force force) const {
  if (IsTransparent() || IsLeftToRules(context, force) || !context.IsVisible(rect)) return;

  const CRect area = context.PageToDevice(rect);
  const CSize radius = context.SnapToDevice(CSize(rounding, rounding));
  // GDI's round region stops one pixel short at the right and the bottom, hence the + 1. The
  // corner sizes are diameters, hence twice the radius.
  const CRgn outline(
      CreateRoundRectRgn(area.left, area.top, area.right + 1, area.bottom + 1, 2 * radius.cx, 2 * radius.cy));
  // The clip lasts until FillRect has returned. `force` is passed on because FillRect asks about
  // the rules again.
  if (const ClipScope inside{context, outline, RGN_AND}) return FillRect(context, rect, Figure::Box, force);

  // Reached when the clip could not be set. The pattern keeps the brush's own size here, as
  // FillWithTiles is not involved.
  const HDC dc = context.GetDC();
  const SelectScope no_pen(dc, GetStockObject(NULL_PEN));
  const ShadeBrushScope fill(dc, this);
  const CRect logical = context.PageToLogical(rect);
  RoundRect(dc, logical.left, logical.top, logical.right, logical.bottom, 2 * rounding, 2 * rounding);
}

void BASICSHADE::FillEllipse(DRAWCONTEXT& context, const CRect& device_rect) const {
  // The rectangle comes in pixels, but the visibility test and FillRect work in page units.
  const CRect rect = context.SnappedToPage(device_rect);
  if (IsTransparent() || !context.IsVisible(rect)) return;

  const CRgn outline = CreateEllipseRegion(device_rect, context.GetDeviceClipBox().Inflated(kCutMargin, kCutMargin));
  if (const ClipScope inside{context, outline, RGN_AND}) return FillRect(context, rect, Figure::Ellipse);
  // The region was built with the clip box at hand, but Ellipse gets the rectangle uncut, so one
  // beyond GDI's coordinates is not drawn this way.
  if (!FitsGdi(device_rect)) return;

  const HDC dc = context.GetDC();
  const SAVEDMAPPING device_units(context);
  const SelectScope no_pen(dc, GetStockObject(NULL_PEN));
  const ShadeBrushScope fill(dc, this);
  Ellipse(dc, device_rect.left, device_rect.top, device_rect.right, device_rect.bottom);
}
