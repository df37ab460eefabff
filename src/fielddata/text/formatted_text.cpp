/*
 * Draws and measures formatted text by laying it out for a printer and a box, then painting the
 * lines that the layout shows. The drawing functions all end in Draw, and differ in where the
 * device comes from and whether the box clips. MeasureFormattedText builds its layout from the
 * same inputs, so its height matches what would be drawn.
 */
#include "fielddata/text/formatted_text.h"

#include "fielddata/text/line_painter.h"
#include "model/drawing/draw_context.h"
#include "model/drawing/far_geometry.h"
#include "model/drawing/pixel_snap.h"

namespace {

void DrawLayout(const TEXTLAYOUT& layout, const TEXTDRAWTARGET& target) {
  LinePainter painter(layout, target);
  for (const TEXTLINE& line : layout.GetShownLines()) painter.Draw(line);
}

void Draw(CDC& dc, const TextDevice& device, std::string_view text, const TextStyle& style, const CRect& box,
          bool clipped) {
  const bool screen = device.kind == OutputKind::Screen;
  // On the screen the text starts on a whole pixel, as the frame around it does.
  const CPoint origin = screen ? SnapToPixel(dc, box.TopLeft()) : box.TopLeft();
  // A box that reaches beyond GDI's coordinates still clips what shows of it as the whole box does.
  const std::optional<CRect> clip = clipped && screen ? std::optional(HoldTo(box, kGdiReach)) : std::nullopt;
  // The layout and the target are temporaries that last until DrawLayout returns. The painter in
  // it holds references to both, so it must not outlive that call.
  DrawLayout(TEXTLAYOUT(device.printer, style, box.Size(), text), {dc, device, origin, clip});
}

}  // namespace

TextDevice GetTextDevice(const DRAWCONTEXT& context) { return {context.output_kind, context.printer, context.zoom}; }

void DrawFormattedText(CDC& dc, const TextDevice& device, std::string_view text, const TextStyle& style,
                       const CRect& box) {
  Draw(dc, device, text, style, box, false);
}

void DrawFormattedTextFromAttr(const DRAWCONTEXT& context, std::string_view text, const TextStyle& style,
                               const CRect& box) {
  Draw(context.GetDC(), GetTextDevice(context), text, style, box, false);
}

void DrawFormattedTextInBox(const DRAWCONTEXT& context, std::string_view text, const TextStyle& style,
                            const CRect& box) {
  Draw(context.GetDC(), GetTextDevice(context), text, style, box, true);
}

int MeasureFormattedText(PrinterRef printer, std::string_view text, const TextStyle& style, CSize box) {
  // Taking the last line needs a list that is not empty, which holds because the first line is
  // shown even when it does not fit.
  return TEXTLAYOUT(printer, style, box, text).GetShownLines().back().GetBottom();
}
