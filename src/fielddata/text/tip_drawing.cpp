/*
 * Puts a device context into a drawing state for the length of a scope. TIPTEXTDC leaves this to
 * its member scopes and a shared font, while TWIPSMAPPING keeps the old mapping itself and puts it
 * back.
 */
#include "fielddata/text/tip_drawing.h"

#include <utility>

#include "model/drawing/output_kind.h"

namespace {

constexpr COLORREF kLinkColour = RGB(0, 128, 0);
constexpr int kLargeLinkHeight = 13;
constexpr int kSmallLinkHeight = 11;

HFONT link_font = nullptr;

HFONT GetLinkFont(bool large) {
  if (!link_font) {
    link_font = CreateFont(large ? -kLargeLinkHeight : -kSmallLinkHeight, 0, 0, 0, FW_NORMAL, FALSE, /*underline=*/TRUE,
                           FALSE, ANSI_CHARSET, 0, 0, 0, VARIABLE_PITCH, "Arial");
  }
  return link_font;
}

}  // namespace

TIPTEXTDC::TIPTEXTDC(CDC& dc, bool large)
    : background_(dc, TRANSPARENT),
      alignment_(dc, TA_LEFT | TA_TOP),
      colour_(dc, kLinkColour),
      font_(dc, GetLinkFont(large)) {}

void TIPTEXTDC::ReleaseFont() {
  // GDI does not delete a font that is still selected, so no TIPTEXTDC may be alive here.
  if (link_font) DeleteObject(std::exchange(link_font, nullptr));
}

// The mode comes first, as a fixed mode ignores new extents. At 96 pixels an inch, 1440 twips
// become 96 pixels.
TWIPSMAPPING::TWIPSMAPPING(CDC& dc)
    : dc_(dc),
      map_mode_(dc.SetMapMode(MM_ANISOTROPIC)),
      viewport_origin_(dc.SetViewportOrg({0, 0})),
      viewport_extent_(dc.SetViewportExt({dc.GetDeviceCaps(LOGPIXELSX), dc.GetDeviceCaps(LOGPIXELSY)})),
      window_extent_(dc.SetWindowExt({kTwipsPerInch, kTwipsPerInch})) {}

TWIPSMAPPING::~TWIPSMAPPING() {
  dc_.SetWindowExt(window_extent_);
  dc_.SetViewportExt(viewport_extent_);
  dc_.SetViewportOrg(viewport_origin_);
  dc_.SetMapMode(map_mode_);
}
