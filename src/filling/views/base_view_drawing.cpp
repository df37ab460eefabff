// How the form view paints its window.

#include "filling/views/base_view.h"
#include "filling/views/margin_guides.h"
#include "model/document/form_document.h"
#include "model/fonts/font_pool.h"
#include "model/objects/core/object_list.h"
#include "model/pages/layout.h"
#include "model/system/user_settings.h"

namespace {

constexpr COLORREF kPageColour = RGB(255, 255, 255);
constexpr COLORREF kDarkWorkspace = RGB(64, 64, 64);

// A white workspace would hide the edges of the page, so dark grey takes its place.
COLORREF WorkspaceColour() {
  const COLORREF colour = GetSysColor(COLOR_APPWORKSPACE);
  return colour == kPageColour ? kDarkWorkspace : colour;
}

void Exclude(CDC& dc, const CRect& rect) { ExcludeClipRect(dc, rect.left, rect.top, rect.right, rect.bottom); }

}  // namespace

bool FBASEVIEW::OnEraseBkgnd(CDC& dc) {
  // The zoom is settled first, before PaintBackground measures the page. FFILLVIEW's NormalizeZoom
  // also places the open editor again if the zoom changed.
  if (const FDOCUMENT* document = GetFormDocument(); document && document->IsInPlaceActive()) {
    NormalizeZoom();
    ShowZoom();
  }
  if (!layout_) return CView::OnEraseBkgnd(dc);
  PaintBackground(dc);
  return true;
}

// The workspace is filled in bands around the page rather than through clipping, since each change of a window's
// clipping reaches the display server.
void FBASEVIEW::PaintBackground(CDC& dc) {
  const CRect client = GetClientRect();
  const AxisMetrics across = Measure(Axis::Horizontal, client);
  const AxisMetrics down = Measure(Axis::Vertical, client);
  // The page starts at minus the scroll position: positions 30 and 50 put its corner at (-30,
  // -50).
  const CRect page(-CPoint(horizontal_.Position(across), vertical_.Position(down)), CSize(across.page, down.page));

  const SaveDCScope state(dc);
  dc.SetMapMode(MM_TEXT);
  dc.SetViewportOrg({});
  const CRect shown = page & client;
  const COLORREF workspace = WorkspaceColour();
  if (shown.IsRectEmpty()) {
    dc.FillSolidRect(client, workspace);
  } else {
    // The side bands are only as high as the visible page, so no band overlaps another. In a
    // client area of 800 by 600 with the page shown from x 100 to 700 at full height, the two side
    // bands are 100 wide and the other two are empty.
    for (const CRect& band : {CRect(client.left, client.top, client.right, shown.top),
                              CRect(client.left, shown.top, shown.left, shown.bottom),
                              CRect(shown.right, shown.top, client.right, shown.bottom),
                              CRect(client.left, shown.bottom, client.right, client.bottom)}) {
      if (!band.IsRectEmpty()) dc.FillSolidRect(band, workspace);
    }
  }
  // This area is kept out of the white fill, so what stands there is not wiped. Restoring the
  // saved state ends the exclusion.
  if (!pending_rect_.IsRectEmpty()) Exclude(dc, pending_rect_);
  dc.FillSolidRect(shown, kPageColour);
}

void FBASEVIEW::OnDraw(CDC& dc) {
  LookUpLayout();
  // The rectangle holds for one paint: once validated it is cleared, and later paints cover the
  // area again.
  if (!pending_rect_.IsRectEmpty()) {
    RedrawWindow(hwnd(), &pending_rect_, nullptr, RDW_VALIDATE | RDW_NOCHILDREN);
    pending_rect_ = {};
  }

  const SaveDCScope state(dc);
  const HeldFontsScope fonts(dc);
  DRAWCONTEXT context;
  if (!PrepareDrawContext(context, &dc)) return;
  if (!dc.IsPrinting()) DrawBackground(context);
  // The clip comes after the background, so it cuts the objects at the page edge but not the
  // margin guides.
  context.SetClipRect(context.SnapToDevice(CRect(CPoint(), context.page_size)));
  DrawObjects(context, page_);
}

void FBASEVIEW::DrawObjects(DRAWCONTEXT& context, int page) const {
  if (const FDOCUMENT* document = GetFormDocument()) document->GetFormModel().GetObjects().DrawPage(context, page);
}

void FBASEVIEW::DrawBackground(DRAWCONTEXT& context) {
  if (layout_ && GetUserSettings().show_margins) DrawMarginGuides(context, layout_->GetPrintableRect());
}

// Updates with a hint object are left to derived views, which may redraw less than the whole
// window.
void FBASEVIEW::OnUpdate(CView* sender, LPARAM, CObject* hint_object) {
  if (sender != this && !hint_object) Invalidate();
}
