// Drawing texts, numbers and dates.

#include <optional>

#include "fielddata/text/formatted_text.h"
#include "fielddata/types/dates/date_type.h"
#include "fielddata/types/numbers/number_type.h"
#include "fielddata/types/text_type.h"
#include "model/fonts/font_cache.h"
#include "model/fonts/font_pool.h"
#include "model/objects/core/object_view.h"
#include "model/objects/field/field.h"
#include "resources/fields_ids.h"

namespace {

// For a box from 0 to 1000 and a width of 400, right gives 600, centre 300 and any other alignment
// 0. A text wider than the box starts left of it when aligned right or centred.
int AlignedStart(const CRect& box, int width, uint8_t alignment) {
  if (alignment == kAlignRight) return box.right - width;
  return alignment == kAlignCentre ? box.left + (box.Width() - width) / 2 : box.left;
}

}  // namespace

CRect DATATYPE::GetValueArea(const DRAWCONTEXT& context, const FFIELD& field) const {
  // The union covers the value where its rectangle reaches beyond the field's extent, so a repaint
  // leaves no remains.
  return field.GetExtentRect(context) | field.GetValueRect(context);
}

void DATATYPE::InvalidateValue(const DRAWCONTEXT& context, ObjectView& view, const FFIELD& field) const {
  // The margin is added after the conversion, so it is one pixel at every zoom.
  view.InvalidateRect(context.PageToDevice(GetValueArea(context, field)).Inflated(1, 1));
}

std::string DATATYPE::GetErrorText() const {
  // The general error text serves both when no marker is set and when the marker's own text is
  // empty.
  const std::string text = error_marker_ ? LoadText(error_marker_) : std::string();
  return text.empty() ? LoadText(IDS_VALUE_ERROR) : text;
}

void DATATYPE::DrawValueText(DRAWCONTEXT& context, const CRect& rect, const FFIELD& field,
                             std::string_view text) const {
  // Withheld outranks an error. This string owns the characters that the view below may point to,
  // so it has to live until the text is drawn.
  const std::string stand_in = withheld_ ? LoadText(IDS_VALUE_WITHHELD) : error_marker_ ? GetErrorText() : "";
  const std::string_view shown = withheld_ || error_marker_ ? std::string_view(stand_in) : text;
  // The text is left out just where the editor covers it. Printouts and inactive views still show
  // the stored value while somebody types.
  const bool editor_shows_it = editor_ && context.view_active && context.output_kind == OutputKind::Screen;
  if (shown.empty() || editor_shows_it) return;

  DrawFormattedTextInBox(context, shown, field.GetTextStyle(), context.PageToLogical(rect));
}

void TEXTDATATYPE::DrawValue(DRAWCONTEXT& context, const CRect& rect, FFIELD& field) const {
  DrawValueText(context, rect, field, GetEditorFormText());
}

void DATEDATATYPE::DrawValue(DRAWCONTEXT& context, const CRect& rect, FFIELD& field) const {
  // An empty date counts as valid, so it goes through the mask and does not show the error text.
  const bool is_date = IsEmpty() || IsValidDateSerial(value_);
  DrawValueText(context, rect, field, is_date ? GetMaskedText() : LoadText(IDS_DATE_ERROR));
}

// A number is placed character by character, so that blanks, fills and alignment come out exactly.
void NUMBERDATATYPE::DrawValue(DRAWCONTEXT& context, const CRect& rect, FFIELD& field) const {
  // The empty text does not matter here, because DrawValueText puts the withheld text in its
  // place.
  if (IsWithheld()) return DrawValueText(context, rect, field, {});

  CDC& dc = context.GetDC();
  const TextStyle style = field.GetTextStyle();
  const CRect box = context.PageToLogical(rect);
  const PooledFontScope font(context, style.format);
  const CharWidths widths = GetFontCache().GetDeviceCharWidths(dc, context.output_kind, context.printer, style.format);
  // Without a layout, be it for an error marker or because LayoutNumber gives none for this width,
  // the error text is drawn below.
  const std::optional<NumberLayout> layout = GetErrorMarker() ? std::nullopt : LayoutNumber(widths, box.Width());

  // A missing value takes the colour for 0, and an error that of the positive mask.
  const COLORREF colour = (layout ? masks_.For(value_.value_or(0)) : masks_.positive).colour;
  const TextColorScope ink(dc, colour == NUMBERFORMAT::kFieldColour ? style.format.GetInk() : colour);
  const BkModeScope background(dc, TRANSPARENT);
  // The y passed to ExtTextOut is thereby the baseline, which lies one ascent below the top of the
  // box.
  const TextAlignScope alignment(dc, TA_BASELINE);

  const int baseline = box.top + field.GetFontMetrics(context).tmAscent;
  // On the screen the digits stay inside their box; elsewhere they may reach a pixel below it.
  CRect clip = box;
  if (context.output_kind != OutputKind::Screen) clip.bottom += context.DeviceToLogicalExtent({1, 1}).cy;
  if (layout) {
    // The layout's widths replace the font's own advances, so the characters stand where the
    // layout placed them.
    ExtTextOut(dc, AlignedStart(box, layout->TotalWidth(), style.alignment), baseline, ETO_CLIPPED, &clip,
               layout->text.data(), layout->text.size(), layout->widths.data());
  } else {
    const std::string error = GetErrorText();
    // The error text starts at the left whatever the field's alignment, with the font's own
    // advances.
    ExtTextOut(dc, box.left, baseline, ETO_CLIPPED, &clip, error.data(), error.size(), nullptr);
  }
}
