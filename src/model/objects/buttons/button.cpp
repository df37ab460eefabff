/*
 * Keeps a push button's look and paints it. The character format is the button's own until a style
 * source is linked, and then comes from that source. Drawing runs from the shadow through the
 * fill, bevel and caption to the frame, and the pressed flag changes only the bevel's colours and
 * the caption's position. Derived classes supply the caption and build their records from the
 * shared sections here.
 */
#include "model/objects/buttons/button.h"

#include "model/drawing/draw_context.h"
#include "model/fonts/font_pool.h"
#include "model/rules/frame_piece.h"

namespace {

constexpr int kBevelWidth = 40;
constexpr int kCaptionMargin = 80;
// Measuring and drawing must use the same flags, or the lines could break differently from what
// was measured.
constexpr UINT kCaptionLayout = DT_NOPREFIX | DT_WORDBREAK | DT_CENTER;

void FillWithStockBrush(HDC dc, const CRect& rect, int brush) {
  FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(brush)));
}

CRect CentreCaptionVertically(HDC dc, const std::string& caption, const CRect& area) {
  CRect measured = area;
  DrawText(dc, caption.c_str(), -1, &measured, kCaptionLayout | DT_CALCRECT);
  // Half the spare height is taken off at the top and at the bottom: an area of 600 with a caption
  // of 200 is inset by 200 on both sides. A caption taller than the area gives 0 and starts at the
  // top.
  return area.Inflated(0, -std::max(area.Height() - measured.Height(), 0) / 2);
}

}  // namespace

bool FBUTTON::Init(const BASICSHADE& fill, const BORDER& frame, const SHADOW& shadow, const CHARFORMAT& format) {
  format_ = format;
  return FilledObject::Init(fill, frame, shadow);
}

bool FBUTTON::InitAsCopyOf(const FBUTTON& source) {
  // Takes the format in effect, which may be the style source's; the button's own serves when that
  // source has none.
  const CHARFORMAT format = source.GetCharFormat().value_or(source.format_);
  if (!Init(source.GetFill(), source.GetFrame(), source.GetCastShadow(), format)) return false;
  // Comes after the attributes are set, because setting an attribute ends a style link.
  CopyStyleAndRect(source);
  printed_ = source.printed_;
  return true;
}

void FBUTTON::WriteSharedSections(RECORDARCHIVE& records) {
  FilledObject::WriteSharedSections(records);
  format_.Write(records, kCharFormatSection);
}

bool FBUTTON::ReadSharedSection(RECORDARCHIVE& records, RecordTag tag, const TYPEFACETABLE& typefaces) {
  if (tag != kCharFormatSection) return FilledObject::ReadSharedSection(records, tag, typefaces);
  format_.Read(records, typefaces);
  return true;
}

void FBUTTON::WriteCaption(RECORDARCHIVE& records, std::string_view caption) {
  records.Write<uint16_t>(caption.size());
  records.WriteChars(caption);
}

std::string FBUTTON::ReadCaption(RECORDARCHIVE& records) { return records.ReadText(records.Read<uint16_t>()); }

std::optional<CHARFORMAT> FBUTTON::GetCharFormat() const {
  const FORMOBJ* style = GetStyleSource();
  return style ? style->GetCharFormat() : format_;
}

void FBUTTON::SetCharFormat(const CHARFORMAT& format) {
  // Must come first: it copies the style's look into the button, and the new format is then merged
  // over it. The detaching itself calls back into this method, but with the link already cleared,
  // so the nested call returns from it at once.
  DetachStyleSource();
  format_.MergeFrom(format);
}

FORMOBJ* FBUTTON::ObjectAt(const DRAWCONTEXT& context, CPoint device_point) {
  return HitTest(context, device_point) ? this : nullptr;
}

std::unique_ptr<FRAMEPIECE> FBUTTON::AddFramePieces(const DRAWCONTEXT& context) const {
  return printed_ ? FORMOBJ::AddFramePieces(context) : nullptr;
}

bool FBUTTON::Draw(DRAWCONTEXT& context) {
  if (context.IsPrinting() && !printed_) return true;

  // The shadow and the frame reach beyond the bounds, and must be redrawn when only they were uncovered.
  const BORDER frame = GetFrame();
  const CRect outline = GetLineRect(context);
  if (const auto shadow = GetShadow()) shadow->DrawRect(context, outline, frame.GetRounding());
  const auto fill = GetShade();
  // Without a fill, the face and the frame are left out too, and only the shadow is drawn.
  if (!fill || !context.IsVisible(outline)) return true;

  frame.FillFrameArea(context, *fill, outline);
  DrawFace(context, frame.GetInnerRect(context, GetBounds()));
  // Drawn last, so that the frame lies over the edges of the fill and the face.
  frame.DrawRoundFrame(context, GetBounds());
  return true;
}

void FBUTTON::DrawBevel(DRAWCONTEXT& context, const CRect& inner) const {
  // At least one device unit, so that the bevel does not vanish at small scales.
  const int width = std::max<int>(context.SnapToDevice(CSize(0, kBevelWidth)).cy, 1);
  const CRect face = context.SnapToDevice(inner);
  // Swapping the two brushes makes the raised box look sunken.
  const int lit = pressed_ ? BLACK_BRUSH : WHITE_BRUSH;
  const int unlit = pressed_ ? WHITE_BRUSH : BLACK_BRUSH;

  const SAVEDMAPPING device_units(context);
  const HDC dc = context.GetDC();
  FillWithStockBrush(dc, {face.left, face.top, face.left + width, face.bottom}, lit);
  FillWithStockBrush(dc, {face.left, face.top, face.right, face.top + width}, lit);
  // The unlit strips come second and win the corners they share with the lit ones. With a face of
  // 100 by 50 and a width of 2, the bottom left 2 by 2 square is unlit.
  FillWithStockBrush(dc, {face.right - width, face.top, face.right, face.bottom}, unlit);
  FillWithStockBrush(dc, {face.left, face.bottom - width, face.right, face.bottom}, unlit);
}

void FBUTTON::DrawFace(DRAWCONTEXT& context, const CRect& inner) const {
  DrawBevel(context, inner);

  CRect area = context.PageToLogical(inner).Inflated(-kCaptionMargin, -kCaptionMargin);
  // An inner width of 160 logical units or less is used up by the two margins; the bevel then
  // stands without a caption.
  if (area.IsRectEmpty()) return;
  if (pressed_) {
    // One device pixel in logical units, so the pressed caption moves by the same visible step at
    // any zoom.
    const CSize pixel = context.DeviceToLogicalExtent({1, 1});
    area.OffsetRect(pixel.cx, pixel.cy);
  }

  const HDC dc = context.GetDC();
  const std::string caption = GetCaption();
  const PooledFontScope font(context, GetCharFormat().value_or(format_));
  const SaveDCScope saved(dc);
  SetBkMode(dc, TRANSPARENT);
  if (context.output_kind == OutputKind::Presentation) {
    // A metafile cannot measure, and so cannot break the caption into lines.
    const CPoint centre = area.CenterPoint();
    SetTextAlign(dc, TA_CENTER | TA_TOP);
    // The alignment puts the given point at the top of the text, so half the font size is
    // subtracted: a centre at 1000 and a size of 200 start the line at 900.
    ExtTextOut(dc, centre.x, centre.y - GetCharFormat().value_or(format_).size / 2, ETO_CLIPPED, &area, caption.c_str(),
               static_cast<UINT>(caption.size()), nullptr);
    return;
  }
  area = CentreCaptionVertically(dc, caption, area);
  DrawText(dc, caption.c_str(), -1, &area, kCaptionLayout);
}
