#pragma once

#include <windows.h>

#include <cstdint>
#include <map>
#include <vector>

#include "framework/gdi/gdi_objects.h"
#include "model/attributes/char_format.h"
#include "model/drawing/output_kind.h"
#include "model/drawing/recently_used.h"
#include "model/fonts/font_key.h"

class DRAWCONTEXT;

// Where a font is to be used. The device context is mapped to twips.
struct FontTarget {
  FontTarget(HDC dc, OutputKind kind, int zoom) : dc(dc), kind(kind), zoom(zoom) {}
  FontTarget(const DRAWCONTEXT& context);

  HDC dc;
  OutputKind kind;
  int zoom;  // Percent.
};

// The fonts that text was recently drawn with. All text is drawn through it.
class FONTPOOL {
 public:
  // Selects the format's font and text colour. May be called again and again before one RestoreFont.
  bool SelectFont(const FontTarget& target, const CHARFORMAT& format, uint16_t angle = 0);
  // Puts back the font and the text colour that the device context had before. In a held context the font stays.
  void RestoreFont(const FontTarget& target);

  // Between these, a context keeps the pool's last font from one text to the next, and gets its own back at the end.
  // Selecting a font takes long, and a page draws many texts, mostly in one font. They may nest.
  void Hold(HDC dc);
  void Unhold(HDC dc);

  void ClearSecondList();
  void ClearAllLists();

 private:
  struct Key {
    bool operator==(const Key&) const = default;

    FontKey font;
    OutputKind kind;  // A font made for the preview has the screen's coarse width, which will not do on paper.
    int zoom;
  };
  using FontList = RecentlyUsed<Key, CFont, 20>;

  // What a device context had before the pool's first font went into it.
  struct Displaced {
    HDC dc;
    HGDIOBJ font;
    COLORREF text_colour;
  };

  // What a held context had before the pool's fonts stayed in it.
  struct Held {
    HGDIOBJ font;
    int depth;
  };

  FontList& GetList(OutputKind kind);
  HFONT FindOrCreateFont(const FontTarget& target, const CHARFORMAT& format, uint16_t angle);
  void PutBackHeldFonts();  // Before any font of the pool is deleted, since a selected font cannot be.

  FontList screen_fonts_;
  FontList printer_fonts_;
  FontList presentation_fonts_;
  // Every text adds its context and takes it out again; a list keeps its room for the next text, a map would not.
  std::vector<Displaced> displaced_;
  std::map<HDC, Held> held_;
};

FONTPOOL& GetFontPool();
void ReleaseFontPool();
// For after Windows has gained or lost a font, as `ForgetMeasuredFonts`. Makes no pool.
void ForgetPooledFonts();

// Keeps a font of the pool selected for as long as it lives.
class PooledFontScope {
 public:
  PooledFontScope(const FontTarget& target, const CHARFORMAT& format, uint16_t angle = 0)
      : target_(target), selected_(GetFontPool().SelectFont(target, format, angle)) {}
  ~PooledFontScope() { GetFontPool().RestoreFont(target_); }
  PooledFontScope(const PooledFontScope&) = delete;
  PooledFontScope& operator=(const PooledFontScope&) = delete;

  explicit operator bool() const { return selected_; }

 private:
  FontTarget target_;
  bool selected_;
};

// Holds the pool's fonts in a device context for as long as it lives.
class HeldFontsScope {
 public:
  explicit HeldFontsScope(HDC dc) : dc_(dc) { GetFontPool().Hold(dc); }
  ~HeldFontsScope() { GetFontPool().Unhold(dc_); }
  HeldFontsScope(const HeldFontsScope&) = delete;
  HeldFontsScope& operator=(const HeldFontsScope&) = delete;

 private:
  HDC dc_;
};
