// The form view's mapping, zoom and page layout.

#include "filling/views/base_view.h"

#include "filling/bars/frame_widgets.h"
#include "filling/bars/standard_toolbar.h"
#include "filling/views/field_tip_target.h"
#include "filling/views/page_bars/form_splitter.h"
#include "filling/views/page_bars/page_scroll_bar.h"
#include "framework/ole/server/ole_in_place_frame.h"
#include "model/document/form_document.h"
#include "model/pages/layout.h"

namespace {

constexpr int kActualSize = 100;
// The gap around the page is a twelfth of an inch, 8 pixels on a screen of 96 pixels per inch.
constexpr int kGapsInInch = 12;

// Asks the screen once per axis setting and keeps both answers for as long as the program runs.
int ScreenPixelsPerInch(Axis axis) {
  static const int across = CClientDC(nullptr).GetDeviceCaps(LOGPIXELSX);
  static const int down = CClientDC(nullptr).GetDeviceCaps(LOGPIXELSY);
  return axis == Axis::Horizontal ? across : down;
}

// Starts at the parent, so a window that is itself minimized does not count.
bool HasIconicAncestor(HWND window) {
  while ((window = GetParent(window))) {
    if (IsIconic(window)) return true;
  }
  return false;
}

}  // namespace

FBASEVIEW::FBASEVIEW(int zoom) : zoom_(zoom) {}

FBASEVIEW::~FBASEVIEW() = default;

void FBASEVIEW::OnNcDestroy() {
  layout_ = nullptr;  // The form may go before this object does.
  // The count is cleared along with the release, so that the DC is not given back twice. Releasing
  // needs the window handle, hence before the base class handles the message.
  if (std::exchange(shared_dc_.use_count, 0) > 0) ReleaseDC(hwnd(), *shared_dc_.dc);
  CView::OnNcDestroy();
}

FDOCUMENT* FBASEVIEW::GetFormDocument() const { return dynamic_cast<FDOCUMENT*>(GetDocument()); }

// Needs a form document; callers must not ask before the view has one.
CCINTERFACE& FBASEVIEW::GetFormulas() const { return GetFormDocument()->GetFormModel().GetFormulas(); }

std::unique_ptr<ITipTarget> FBASEVIEW::MakeEditorOwner(FORMOBJ& object) {
  return std::make_unique<CFieldTipTarget>(*this, GetFieldFiller(), object);
}

// Unless `even_if_iconic` is set, a pane inside a minimized window answers null as if it had no
// splitter.
FORMS_SPLITTER* FBASEVIEW::GetParentSplitter(bool even_if_iconic) const {
  auto* splitter = dynamic_cast<FORMS_SPLITTER*>(GetParent());
  return splitter && (even_if_iconic || !HasIconicAncestor(hwnd())) ? splitter : nullptr;
}

bool FBASEVIEW::PrepareDrawContext(DRAWCONTEXT& context, CDC* dc) {
  // A device that the context already holds takes precedence over `dc`. On failure the context is
  // left as it was.
  CDC* const target = context.HasDC() ? &context.GetDC() : dc;
  const FLAYOUT* layout = target ? LayoutFor(*target) : nullptr;
  if (!layout) return false;
  if (!context.HasDC()) context.SetDC(*dc);
  CDC& device = context.GetDC();

  context.zoom = {.x = zoom_, .y = zoom_};
  context.page_size = layout->GetSize();
  context.printer = layout->GetPrinter();
  context.view_active = active_;
  context.output_kind = OutputKind::Screen;
  context.scroll_origin = GetScrollOrigin();
  CPoint origin = GetViewportOrigin();
  int percent = zoom_;
  // A preview measures with the printer's DC but draws on another, so its two handles differ.
  if (device.IsPrinting()) {
    // On paper the page is at actual size, with its corner in the corner of the sheet.
    context.output_kind = device.hdc() == device.attribute_hdc() ? OutputKind::Printer : OutputKind::Preview;
    context.scroll_origin = {};
    // A printer's origin is the corner of the printable area. Moving back by the physical offset
    // puts the page's corner at the corner of the sheet.
    origin = -CPoint(device.GetDeviceCaps(PHYSICALOFFSETX), device.GetDeviceCaps(PHYSICALOFFSETY));
    percent = kActualSize;
  }

  // Has to precede the extents, which Windows ignores in the fixed mapping modes.
  context.SetMapMode(MM_ANISOTROPIC);
  // The scroll origin is not part of the mapping. It travels in the context, and DeviceToFormRect
  // adds it after DPtoLP.
  context.SetWindowOrg(0, 0);
  context.SetViewportOrg(origin.x, origin.y);
  context.SetWindowExt(kTwipsPerInch, kTwipsPerInch);
  // One inch of twips maps to one zoomed inch of pixels: at 96 pixels per inch and 150 percent,
  // 1440 twips take 144 pixels.
  context.SetViewportExt(MulDiv(device.GetDeviceCaps(LOGPIXELSX), percent, kActualSize),
                         MulDiv(device.GetDeviceCaps(LOGPIXELSY), percent, kActualSize));
  if (context.IsPrinting()) context.SetClipRect(context.SnapToDevice(CRect(CPoint(), context.page_size)));
  return true;
}

bool FBASEVIEW::PrepareDrawContextDefault(DRAWCONTEXT& context) {
  // The shared DC counts just while a context has it in use. Otherwise null is passed, and the
  // call fails unless the context brings its own device.
  return PrepareDrawContext(context, shared_dc_.use_count > 0 ? shared_dc_.dc.get() : nullptr);
}

template <class Value, class Conversion>
Value FBASEVIEW::Convert(const Value& value, Conversion conversion) {
  // Callers get their argument back unchanged, both here and when the context cannot be prepared.
  if (!layout_) return value;
  DRAWCONTEXT context(hwnd(), shared_dc_);
  return PrepareDrawContextDefault(context) ? conversion(context) : value;
}

// The result is still in twips, relative to the scroll origin; FormToDeviceRect is the one that
// yields pixels.
CRect FBASEVIEW::FormToClientRect(const CRect& rect) { return layout_ ? rect - GetScrollOrigin() : rect; }

CRect FBASEVIEW::FormToDeviceRect(const CRect& rect) {
  return Convert(rect, [&](const DRAWCONTEXT& context) { return context.PageToDevice(rect); });
}

CRect FBASEVIEW::DeviceToFormRect(const CRect& rect) {
  // At 96 pixels per inch, 100 percent, a viewport origin of 8 and a scroll origin of 720, device
  // x 104 gives 96 * 15 = 1440, then 2160 on the page.
  return Convert(rect, [&](const DRAWCONTEXT& context) { return context.GetDC().DPtoLP(rect) + GetScrollOrigin(); });
}

CPoint FBASEVIEW::DeviceToFormPoint(CPoint point) { return DeviceToFormRect(CRect(point, point)).TopLeft(); }

// Applies no limits; OnZoomStep clamps before it calls this.
void FBASEVIEW::SetZoom(int percent) {
  zoom_ = percent;
  Relayout();
  ShowZoom();
}

int FBASEVIEW::NormalizeZoom() {
  if (FDOCUMENT* document = GetFormDocument()) {
    const COleServerDoc::ZoomFactor factor = document->GetZoomFactor();
    // A factor of 3/2 gives 150. MulDiv answers -1 for a zero denominator, which the next line
    // turns into actual size.
    const int percent = MulDiv(factor.numerator.cx, kActualSize, factor.denominator.cx);
    zoom_ = percent > 0 ? percent : kActualSize;
  }
  return zoom_;
}

void FBASEVIEW::OnZoomChanged(bool, const FBASEVIEW&) {}

void FBASEVIEW::ShowZoom() const {
  if (STDTOOLBAR* toolbar = GetStandardToolBar(this)) toolbar->ShowZoom(zoom_);
}

// Needs a layout. The floor of one pixel per inch keeps a tiny zoom from giving a scale of zero.
AxisMetrics FBASEVIEW::Measure(Axis axis, const CRect& area) const {
  const bool horizontal = axis == Axis::Horizontal;
  AxisMetrics metrics{.window = horizontal ? area.Width() : area.Height(),
                      .pixels_per_inch = std::max(MulDiv(ScreenPixelsPerInch(axis), zoom_, kActualSize), 1)};
  // ToPixels works with the scale set just above, so the page is measured last.
  metrics.page = metrics.ToPixels(horizontal ? layout_->GetWidth() : layout_->GetHeight());
  return metrics;
}

void FBASEVIEW::PlacePage(const CRect& area) {
  const FDOCUMENT* document = GetFormDocument();
  const bool in_place = document && document->IsInPlaceActive() && GetParent() == document->GetInPlaceFrame();
  for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
    AxisMetrics metrics = Measure(axis, area);
    // An all-zero area, as a minimized window has, would leave no room to place the page in, so
    // the window is taken to be as large as the page.
    if (area.IsRectNull()) metrics.window = metrics.page;
    AxisOf(axis).Place(metrics, in_place ? 0 : ScreenPixelsPerInch(axis) / kGapsInInch, !in_place);
  }
}

// The pending rectangle is dropped and the window invalidated even without a layout, so that an
// empty view is repainted too.
void FBASEVIEW::Relayout(std::optional<CRect> area) {
  pending_rect_ = {};
  Invalidate();
  if (!layout_) return;
  PlacePage(area.value_or(GetClientRect()));
  UpdateScrollBar(Axis::Horizontal, Repaint::Later);
  UpdateScrollBar(Axis::Vertical, Repaint::Later);
}

void FBASEVIEW::OnSize(UINT type, int width, int height) {
  CView::OnSize(type, width, height);
  Relayout();
}

FLAYOUT* FBASEVIEW::LayoutOfPage(int page) const {
  const FDOCUMENT* document = GetFormDocument();
  return document && document->GetFormModel().IsValid() ? document->GetFormModel().GetLayoutOfPage(page) : nullptr;
}

// `printed_page_` is 0 except while a sheet is drawn, so a printing device outside that time gets
// the layout of the page shown.
FLAYOUT* FBASEVIEW::LayoutFor(const CDC& device) const {
  return device.IsPrinting() && printed_page_ ? LayoutOfPage(printed_page_) : layout_;
}

void FBASEVIEW::LookUpLayout() { layout_ = hwnd() ? LayoutOfPage(page_) : nullptr; }

void FBASEVIEW::OnInitialUpdate() {
  CView::OnInitialUpdate();
  LookUpLayout();
  // A first placing that FollowOtherPanes can then override. It may also take over another zoom,
  // so the zoom is shown and the page laid out again after it.
  if (layout_) PlacePage(GetClientRect());
  FollowOtherPanes();
  ShowZoom();
  Relayout();
}

// A new pane starts where the pane that it was split from stands.
void FBASEVIEW::FollowOtherPanes() {
  const FORMS_SPLITTER* splitter = GetParentSplitter(false);
  const auto cell = splitter ? splitter->FindPane(*this) : std::nullopt;
  if (!cell) return;
  const auto [row, column] = *cell;
  // `1 - row` is the other row of a splitter of at most two by two. Pane (1, 1) takes its
  // horizontal position from (0, 1) and its vertical one from (1, 0). Pane (0, 1) takes just the
  // vertical one from (0, 0), and pane (1, 0) just the horizontal one.
  const FBASEVIEW* in_column = splitter->GetFormPane(1 - row, column);
  if (in_column && !(row == 0 && column == 1)) horizontal_.Follow(in_column->horizontal_);
  const FBASEVIEW* in_row = splitter->GetFormPane(row, 1 - column);
  if (in_row && !(row == 1 && column == 0)) vertical_.Follow(in_row->vertical_);
  if (const FBASEVIEW* first = splitter->GetFormPane(0, 0)) zoom_ = first->zoom_;
}

void FBASEVIEW::OnActivateView(bool activate, CView* activated, CView* deactivated) {
  active_ = activate;
  if (activate) FBASEVIEW::UpdatePageBar();  // An override would also go back to the top of the page.
  CView::OnActivateView(activate, activated, deactivated);
}

// Expects a page from 1 to the page count; NextPage and PreviousPage check this first. The layout
// is looked up before the window is updated, so that the new page is what gets drawn.
void FBASEVIEW::SetCurrentPage(int page) {
  page_ = page;
  LookUpLayout();
  UpdatePageBar();
  UpdateWindow();
}

void FBASEVIEW::NextPage() {
  const FDOCUMENT* document = GetFormDocument();
  if (document && page_ < document->GetPageCount()) SetCurrentPage(page_ + 1);
}

void FBASEVIEW::PreviousPage() {
  if (page_ > 1) SetCurrentPage(page_ - 1);
}

PAGE_SCROLL_BAR* FBASEVIEW::FindPageBar() const {
  void* bar = nullptr;
  if (const CFrameWnd* frame = GetParentFrame()) {
    // The receiver writes its pointer through the LPARAM before SendMessage returns. If nobody
    // answers, `bar` stays null. The receiver must store a PAGE_SCROLL_BAR pointer, since the cast
    // back from void cannot check it.
    frame->SendMessage(GetPageScrollBarMessage(), 0, reinterpret_cast<LPARAM>(&bar));
  }
  return static_cast<PAGE_SCROLL_BAR*>(bar);
}

void FBASEVIEW::UpdatePageBar() {
  PAGE_SCROLL_BAR* bar = FindPageBar();
  const FDOCUMENT* document = GetFormDocument();
  if (!bar || !document) return;
  bar->SetPageCount(document->GetPageCount());
  bar->SetCurrentPage(page_);
}
