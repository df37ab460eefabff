#include "model/fonts/font_pool.h"

#include "framework/base/process_wide.h"
#include "model/drawing/draw_context.h"
#include "model/fonts/log_font.h"

namespace {

ProcessWide<FONTPOOL> font_pool;

// The font is pinned to the width that it has on this device, so that GDI keeps its proportions.
CFont MakeFont(HDC dc, const CHARFORMAT& format, uint16_t angle) {
  LOGFONTA description = MakeLogFontTwips(format, angle);
  {
    const CFont trial(CreateFontIndirectA(&description));
    const SelectScope selection(dc, trial);
    if (TEXTMETRICA metrics; GetTextMetricsA(dc, &metrics)) description.lfWidth = metrics.tmAveCharWidth;
  }
  return CFont(CreateFontIndirectA(&description));
}

}  // namespace

FontTarget::FontTarget(const DRAWCONTEXT& context) : FontTarget(context.GetDC(), context.output_kind, context.zoom.x) {}

bool FONTPOOL::SelectFont(const FontTarget& target, const CHARFORMAT& format, uint16_t angle) {
  const HFONT font = FindOrCreateFont(target, format, angle);
  if (!font) return false;
  // Even the font that is already there is slow to select, and every line of a text asks for its own.
  const HGDIOBJ previous_font = GetCurrentObject(target.dc, OBJ_FONT) == font ? font : SelectObject(target.dc, font);
  if (!previous_font) return false;
  displaced_.try_emplace(target.dc, Displaced{previous_font, SetTextColor(target.dc, format.GetInk())});
  return true;
}

void FONTPOOL::RestoreFont(const FontTarget& target) {
  const auto displaced = displaced_.extract(target.dc);
  if (!displaced) return;
  SelectObject(target.dc, displaced.mapped().font);
  SetTextColor(target.dc, displaced.mapped().text_colour);
}

FONTPOOL::FontList& FONTPOOL::GetList(OutputKind kind) {
  if (kind == OutputKind::Screen) return screen_fonts_;
  return kind == OutputKind::Presentation ? presentation_fonts_ : printer_fonts_;
}

HFONT FONTPOOL::FindOrCreateFont(const FontTarget& target, const CHARFORMAT& format, uint16_t angle) {
  const Key key{{format, angle}, target.kind, target.zoom};
  return GetList(target.kind).Get(key, [&] { return MakeFont(target.dc, format, angle); });
}

FONTPOOL& GetFontPool() { return font_pool.Get(); }

void ReleaseFontPool() { font_pool.Release(); }
