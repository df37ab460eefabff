#include "model/fonts/font_pool.h"

#include <algorithm>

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

// Answers the previous colour. Most texts are in the colour that the screen already has, and setting a colour is a trip
// into the system there; a metafile or a printer records or takes every call.
COLORREF SetInk(const FontTarget& target, COLORREF colour) {
  if (target.kind == OutputKind::Screen) {
    if (const COLORREF current = GetTextColor(target.dc); current == colour) return current;
  }
  return SetTextColor(target.dc, colour);
}

}  // namespace

FontTarget::FontTarget(const DRAWCONTEXT& context) : FontTarget(context.GetDC(), context.output_kind, context.zoom.x) {}

bool FONTPOOL::SelectFont(const FontTarget& target, const CHARFORMAT& format, uint16_t angle) {
  const HFONT font = FindOrCreateFont(target, format, angle);
  if (!font) return false;
  // Even the font that is already there is slow to select, and every line of a text asks for its own.
  const HGDIOBJ previous_font = GetCurrentObject(target.dc, OBJ_FONT) == font ? font : SelectObject(target.dc, font);
  if (!previous_font) return false;
  const COLORREF previous_colour = SetInk(target, format.GetInk());
  if (std::ranges::find(displaced_, target.dc, &Displaced::dc) == displaced_.end()) {
    displaced_.push_back({target.dc, previous_font, previous_colour});
  }
  return true;
}

void FONTPOOL::RestoreFont(const FontTarget& target) {
  const auto found = std::ranges::find(displaced_, target.dc, &Displaced::dc);
  if (found == displaced_.end()) return;
  const Displaced displaced = *found;
  displaced_.erase(found);
  if (!held_.contains(target.dc)) SelectObject(target.dc, displaced.font);
  SetInk(target, displaced.text_colour);
}

void FONTPOOL::Hold(HDC dc) { held_.try_emplace(dc, Held{GetCurrentObject(dc, OBJ_FONT), 0}).first->second.depth++; }

void FONTPOOL::Unhold(HDC dc) {
  const auto held = held_.find(dc);
  if (held == held_.end() || --held->second.depth > 0) return;
  if (GetCurrentObject(dc, OBJ_FONT) != held->second.font) SelectObject(dc, held->second.font);
  held_.erase(held);
}

void FONTPOOL::PutBackHeldFonts() {
  for (const auto& [dc, held] : held_) {
    if (GetCurrentObject(dc, OBJ_FONT) != held.font) SelectObject(dc, held.font);
  }
}

void FONTPOOL::ClearSecondList() {
  PutBackHeldFonts();
  printer_fonts_.Clear();
}

void FONTPOOL::ClearAllLists() {
  PutBackHeldFonts();
  screen_fonts_.Clear();
  printer_fonts_.Clear();
  presentation_fonts_.Clear();
}

FONTPOOL::FontList& FONTPOOL::GetList(OutputKind kind) {
  if (kind == OutputKind::Screen) return screen_fonts_;
  return kind == OutputKind::Presentation ? presentation_fonts_ : printer_fonts_;
}

HFONT FONTPOOL::FindOrCreateFont(const FontTarget& target, const CHARFORMAT& format, uint16_t angle) {
  const Key key{{format, angle}, target.kind, target.zoom};
  return GetList(target.kind).Get(key, [&] {
    PutBackHeldFonts();  // The new font may push out one that a held context still has.
    return MakeFont(target.dc, format, angle);
  });
}

FONTPOOL& GetFontPool() { return font_pool.Get(); }

void ForgetPooledFonts() {
  if (FONTPOOL* pool = font_pool.GetIfMade()) pool->ClearAllLists();
}

void ReleaseFontPool() { font_pool.Release(); }
