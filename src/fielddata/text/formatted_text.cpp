#include "fielddata/text/formatted_text.h"

#include "fielddata/text/line_painter.h"
#include "model/drawing/draw_context.h"

namespace {

void DrawLayout(const TEXTLAYOUT& layout, const TEXTDRAWTARGET& target) {
  LinePainter painter(layout, target);
  for (const TEXTLINE& line : layout.GetShownLines()) painter.Draw(line);
}

}  // namespace

TextDevice GetTextDevice(const DRAWCONTEXT& context) { return {context.output_kind, context.printer, context.zoom}; }

void DrawFormattedText(CDC& dc, const TextDevice& device, std::string_view text, const TextStyle& style,
                       const CRect& box) {
  // On the screen the text starts on a whole pixel, as the frame around it does.
  const CPoint origin = device.kind == OutputKind::Screen ? dc.DPtoLP(dc.LPtoDP(box.TopLeft())) : box.TopLeft();
  DrawLayout(TEXTLAYOUT(device.printer, style, box.Size(), text), {dc, device, origin});
}

void DrawFormattedTextFromAttr(const DRAWCONTEXT& context, std::string_view text, const TextStyle& style,
                               const CRect& box) {
  DrawFormattedText(context.GetDC(), GetTextDevice(context), text, style, box);
}

int MeasureFormattedText(PrinterRef printer, std::string_view text, const TextStyle& style, CSize box) {
  return TEXTLAYOUT(printer, style, box, text).GetShownLines().back().GetBottom();
}
