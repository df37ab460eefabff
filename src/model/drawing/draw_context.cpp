/*
 * Converts between page, logical and device coordinates for one drawing pass, and keeps the clip
 * region that goes with it. The mapping setters both record the mapping and pass it to the device
 * context. Later conversions use the record, except in a preview, where the device context is
 * asked. Near conversions hold results to GDI's range, and far ones keep more range for figures
 * that are cut before GDI gets them. SAVEDMAPPING and ClipScope change this state for a scope, so
 * they must end before the context does.
 */
#include "model/drawing/draw_context.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "model/drawing/far_geometry.h"

namespace {

// Windows 95 keeps GDI's coordinates, logical and device ones alike, in 16 bits, and one beyond them wraps around.
// Only what lies off the page is moved in.
constexpr int64_t kFarthestTwips = kFarthestGdiCoordinate;
constexpr int64_t kFarthestCoordinate = kFarthestGdiCoordinate;
// Figures kept in full range are held to this, so that differences of their coordinates still fit an int.
constexpr int64_t kFarthestFigure = int64_t{1} << 29;

// Clamping comes before the cast, so a 64-bit value beyond LONG is held at the limit instead of
// wrapping.
LONG Limit(int64_t value, int64_t farthest) { return static_cast<LONG>(std::clamp(value, -farthest, farthest)); }

CRect Limit(const CRect& rect, int64_t farthest) {
  return {Limit(rect.left, farthest), Limit(rect.top, farthest), Limit(rect.right, farthest),
          Limit(rect.bottom, farthest)};
}

// One end of a mapping.
struct Space {
  CPoint origin;
  CSize extent;
};

// Products are formed in 64 bits, and the division truncates toward zero before the target origin
// is added. With extents 1440 to 96 and origins of zero, 29 twips give 1 pixel and -14 give 0. A
// source extent of zero leaves the points as they were.
void MapPoints(std::span<POINT> points, const Space& from, const Space& to, int64_t farthest = kFarthestCoordinate) {
  if (from.extent.cx == 0 || from.extent.cy == 0) return;
  for (POINT& point : points) {
    const int64_t x = (int64_t{point.x} - from.origin.x) * to.extent.cx / from.extent.cx + to.origin.x;
    const int64_t y = (int64_t{point.y} - from.origin.y) * to.extent.cy / from.extent.cy + to.origin.y;
    point = {Limit(x, farthest), Limit(y, farthest)};
  }
}

Space WindowOf(const DRAWCONTEXT& context) { return {context.GetWindowOrg(), context.GetWindowExt()}; }
Space ViewportOf(const DRAWCONTEXT& context) { return {context.GetViewportOrg(), context.GetViewportExt()}; }

// A preview's mapping is its device context's own, with signed extents.
Space DeviceWindowOf(HDC dc) {
  Space window;
  GetWindowOrgEx(dc, &window.origin);
  GetWindowExtEx(dc, &window.extent);
  return window;
}
Space DeviceViewportOf(HDC dc) {
  Space viewport;
  GetViewportOrgEx(dc, &viewport.origin);
  GetViewportExtEx(dc, &viewport.extent);
  return viewport;
}

// The device whose mapping counts: a preview maps only the screen, and a metafile cannot be asked.
HDC GetMappedDevice(const DRAWCONTEXT& context) {
  return context.output_kind == OutputKind::Preview ? context.GetDC().hdc() : context.GetDC().attribute_hdc();
}

// Converts a distance, on which the origins have no bearing.
CSize Scale(CSize size, CSize from, CSize to) {
  return {MulDiv(size.cx, to.cx, from.cx), MulDiv(size.cy, to.cy, from.cy)};
}

bool LeavesSomething(int region_kind) { return region_kind != ERROR && region_kind != NULLREGION; }

}  // namespace

// The first context for a window fetches the device context and later ones share it, each adding
// one to the count. If GetDC fails, both `dc_` and `shared_` stay null and the count is untouched,
// so the destructor has nothing to undo.
DRAWCONTEXT::DRAWCONTEXT(HWND window, SharedWindowDC& shared) : window_(window) {
  if (shared.use_count == 0) {
    const HDC handle = ::GetDC(window);
    if (!handle) return;
    shared.dc = std::make_unique<CDC>(handle);
  }
  ++shared.use_count;
  shared_ = &shared;
  dc_ = shared.dc.get();
}

DRAWCONTEXT::~DRAWCONTEXT() {
  // The owner of the shared context may have gone with its window.
  if (!shared_ || !IsWindow(window_) || --shared_->use_count > 0) return;
  // Reached by the last user alone. The handle is released before the wrapper that `dc_` points to
  // is destroyed.
  ReleaseDC(window_, *dc_);
  shared_->dc.reset();
}

int DRAWCONTEXT::SetMapMode(int mode) {
  return output_kind == OutputKind::Preview ? ::SetMapMode(*dc_, mode) : dc_->SetMapMode(mode);
}

CSize DRAWCONTEXT::SetWindowExt(int cx, int cy) {
  // The record drops the signs, but the device gets the values as passed. Code that needs a
  // preview's direction therefore reads the extents back from the device context.
  window_extent_ = {std::abs(cx), std::abs(cy)};
  return output_kind == OutputKind::Preview ? CDC(dc_->hdc()).SetWindowExt({cx, cy}) : dc_->SetWindowExt({cx, cy});
}

CSize DRAWCONTEXT::SetViewportExt(int cx, int cy) {
  viewport_extent_ = {std::abs(cx), std::abs(cy)};
  return output_kind == OutputKind::Preview ? CDC(dc_->hdc()).SetViewportExt({cx, cy}) : dc_->SetViewportExt({cx, cy});
}

CPoint DRAWCONTEXT::SetWindowOrg(int x, int y) {
  window_origin_ = {x, y};
  return output_kind == OutputKind::Preview ? CDC(dc_->hdc()).SetWindowOrg({x, y}) : dc_->SetWindowOrg({x, y});
}

CPoint DRAWCONTEXT::SetViewportOrg(int x, int y) {
  viewport_origin_ = {x, y};
  return output_kind == OutputKind::Preview ? CDC(dc_->hdc()).SetViewportOrg({x, y}) : dc_->SetViewportOrg({x, y});
}

// The subtraction is done in 64 bits, so a coordinate near the end of the int range cannot
// overflow before it is limited.
CPoint DRAWCONTEXT::PageToLogical(CPoint point) const {
  return {Limit(int64_t{point.x} - scroll_origin.x, kFarthestTwips),
          Limit(int64_t{point.y} - scroll_origin.y, kFarthestTwips)};
}

CRect DRAWCONTEXT::PageToLogical(const CRect& rect) const {
  return {PageToLogical(rect.TopLeft()), PageToLogical(rect.BottomRight())};
}

CRect DRAWCONTEXT::PageToDevice(const CRect& rect) const {
  return CDC(GetMappedDevice(*this)).LPtoDP(PageToLogical(rect));
}

CPoint DRAWCONTEXT::SnapToDevice(CPoint page_point) const {
  std::array<POINT, 1> point{PageToLogical(page_point)};
  LogicalToDevicePoints(*this, point);
  return point[0];
}

CRect DRAWCONTEXT::SnapToDevice(const CRect& page_rect) const {
  return {SnapToDevice(page_rect.TopLeft()), SnapToDevice(page_rect.BottomRight())};
}

// The scroll origin plays no part, as this is a length. Both ends go through the mapping, and
// their difference cancels the viewport origin.
CSize DRAWCONTEXT::SnapToDevice(CSize twips) const {
  std::array<POINT, 2> ends{CPoint(), CPoint(twips.cx, twips.cy)};
  LogicalToDevicePoints(*this, ends);
  return CRect(ends[0], ends[1]).Size();
}

CRect DRAWCONTEXT::PageToFarLogical(const CRect& rect) const {
  return {Limit(int64_t{rect.left} - scroll_origin.x, kFarthestFigure),
          Limit(int64_t{rect.top} - scroll_origin.y, kFarthestFigure),
          Limit(int64_t{rect.right} - scroll_origin.x, kFarthestFigure),
          Limit(int64_t{rect.bottom} - scroll_origin.y, kFarthestFigure)};
}

// A point within GDI's range takes the ordinary path, so near and far drawing agree on the same
// pixel. Beyond it the mapping is worked out here, for a preview too, since LPtoDP may wrap. At
// 1440 to 96, 1500000 twips come out as 100000 pixels.
CPoint DRAWCONTEXT::SnapToFarDevice(CPoint page_point) const {
  const CPoint logical = PageToFarLogical(CRect(page_point, page_point)).TopLeft();
  if (FitsGdi(logical)) return SnapToDevice(page_point);
  std::array<POINT, 1> point{logical};
  if (output_kind == OutputKind::Preview) {
    MapPoints(point, DeviceWindowOf(GetDC()), DeviceViewportOf(GetDC()), kFarthestFigure);
  } else {
    MapPoints(point, WindowOf(*this), ViewportOf(*this), kFarthestFigure);
  }
  return point[0];
}

CRect DRAWCONTEXT::SnapToFarDevice(const CRect& page_rect) const {
  return {SnapToFarDevice(page_rect.TopLeft()), SnapToFarDevice(page_rect.BottomRight())};
}

// The whole rectangle decides: if one corner is out of range, neither is converted by
// PageToDevice.
CRect DRAWCONTEXT::PageToFarDevice(const CRect& page_rect) const {
  return FitsGdi(PageToFarLogical(page_rect)) ? PageToDevice(page_rect) : SnapToFarDevice(page_rect);
}

// Finds page points that SnapToDevice sends back to the given pixels. With extents 1440 to 100,
// pixel 1 first gives 14 twips, which snap to pixel 0; the miss of 1 moves the point to 15 twips,
// which snap to pixel 1.
CRect DRAWCONTEXT::SnappedToPage(const CRect& device_rect) const {
  const auto to_page = [&](CPoint pixel) {
    std::array<POINT, 1> logical{pixel};
    DeviceToLogicalPoints(*this, logical);
    const CPoint point = scroll_origin + logical[0];
    // Where a pixel is no whole number of twips, truncation lands in its neighbour, and lines that should meet do not.
    const CPoint missed = pixel - SnapToDevice(point);
    return point + CPoint(std::clamp<int>(missed.x, -1, 1), std::clamp<int>(missed.y, -1, 1));
  };
  return {to_page(device_rect.TopLeft()), to_page(device_rect.BottomRight())};
}

bool DRAWCONTEXT::IsVisible(const CRect& page_rect, int margin) const {
  if (output_kind == OutputKind::Presentation) return true;
  // Normalizing must come before inflating, or a mirrored rectangle would shrink by the margin
  // instead of growing.
  const CRect logical = Limit(PageToLogical(page_rect).Normalized().Inflated(margin, margin), kFarthestTwips);
  if (last_visible_ == logical) return true;
  if (!RectVisible(*dc_, &logical)) return false;
  last_visible_ = logical;
  return true;
}

CRect DRAWCONTEXT::GetDeviceClipBox() const {
  if (output_kind == OutputKind::Presentation) return {CPoint(), presentation_extent};
  const CRect logical = dc_->GetClipBox();
  std::array<POINT, 2> corners{logical.TopLeft(), logical.BottomRight()};
  LogicalToDevicePoints(*this, corners);
  // A preview's signed extents can swap the corners, so they are put in order again.
  return CRect(corners[0], corners[1]).Normalized();
}

CRect DRAWCONTEXT::GetPageRect() const { return {-scroll_origin, page_size}; }

int DRAWCONTEXT::GetPageWidthDevice() const { return LogicalToDeviceExtent(page_size).cx; }

int DRAWCONTEXT::GetPageHeightDevice() const { return LogicalToDeviceExtent(page_size).cy; }

bool DRAWCONTEXT::IsPointOnPage(CPoint device_point) const {
  // PtInRect leaves out the right and bottom edges, hence the added 1: a page 816 pixels wide
  // accepts x from 0 to 816.
  return CRect(0, 0, GetPageWidthDevice() + 1, GetPageHeightDevice() + 1).PtInRect(device_point);
}

CSize DRAWCONTEXT::DeviceToLogicalExtent(CSize pixels) const { return Scale(pixels, viewport_extent_, window_extent_); }

CSize DRAWCONTEXT::LogicalToDeviceExtent(CSize length) const { return Scale(length, window_extent_, viewport_extent_); }

bool DRAWCONTEXT::SetClipRect(const CRect& rect) {
  if (!CanClip()) return false;
  clip_selected_ = false;  // Until the changed region is selected.
  clip_region_.reset(CreateRectRgnIndirect(&rect));
  return SelectClip();
}

bool DRAWCONTEXT::SetClipRegion(HRGN region) {
  if (!CanClip() || !region) return false;
  clip_selected_ = false;  // Until the changed region is selected.
  // CombineRgn needs an existing region as its destination, so an empty one is created first.
  clip_region_.reset(CreateRectRgn(0, 0, 0, 0));
  // An empty region is recorded but not selected. The device then keeps its former clipping, so
  // callers must heed the false result.
  return LeavesSomething(CombineRgn(clip_region_, region, nullptr, RGN_COPY)) && SelectClip();
}

bool DRAWCONTEXT::GetClipRegion(HRGN region) const {
  return CanClip() && region && clip_region_ && LeavesSomething(CombineRgn(region, clip_region_, nullptr, RGN_COPY));
}

bool DRAWCONTEXT::CombineClipRegion(HRGN region, int mode) {
  // The range test admits RGN_AND, RGN_OR, RGN_XOR and RGN_DIFF and turns away RGN_COPY, for which
  // SetClipRegion exists.
  if (!CanClip() || !region || mode < RGN_AND || mode > RGN_DIFF) return false;
  clip_selected_ = false;  // Until the changed region is selected.
  if (!clip_region_) return (mode == RGN_AND || mode == RGN_OR) && SetClipRegion(region);
  return LeavesSomething(CombineRgn(clip_region_, clip_region_, region, mode)) && SelectClip();
}

bool DRAWCONTEXT::SelectClip() {
  if (!clip_region_) return false;
  const int kind = SelectClipRgn(*dc_, clip_region_);
  // An empty clip counts as selected, because the device did take it, though the result is still
  // false. SelectClipRgn copies the region, so `clip_region_` stays this object's own.
  clip_selected_ = kind != ERROR;
  return LeavesSomething(kind);
}

void LogicalToDevicePoints(const DRAWCONTEXT& context, std::span<POINT> points) {
  if (context.output_kind == OutputKind::Preview) {
    LPtoDP(context.GetDC(), points.data(), static_cast<int>(points.size()));
  } else {
    MapPoints(points, WindowOf(context), ViewportOf(context));
  }
}

void DeviceToLogicalPoints(const DRAWCONTEXT& context, std::span<POINT> points) {
  if (context.output_kind == OutputKind::Preview) {
    DPtoLP(context.GetDC(), points.data(), static_cast<int>(points.size()));
  } else {
    MapPoints(points, ViewportOf(context), WindowOf(context), kFarthestFigure);
  }
}

// Equal window and viewport extents make one logical unit one pixel. Outside a presentation GDI
// goes to MM_TEXT, and the extents of 1 keep the recorded mapping in step with it. The window
// origin is neither changed nor saved.
void SAVEDMAPPING::SetDeviceUnits() {
  window_extent_ = context_.GetWindowExt();
  viewport_extent_ = context_.GetViewportExt();
  viewport_origin_ = context_.GetViewportOrg();

  // A presentation must stay scalable, so there the page is merely measured in pixels instead of twips.
  const bool presentation = context_.output_kind == OutputKind::Presentation;
  const CSize extent = presentation ? context_.presentation_extent : CSize(1, 1);
  context_.SetWindowExt(extent.cx, extent.cy);
  context_.SetViewportExt(extent.cx, extent.cy);
  context_.SetViewportOrg(0, 0);
  if (!presentation) map_mode_ = context_.SetMapMode(MM_TEXT);
}

void SAVEDMAPPING::Restore() {
  // The mode goes back first, since GDI ignores extents set while MM_TEXT is in force.
  if (context_.output_kind != OutputKind::Presentation) context_.SetMapMode(map_mode_);
  context_.SetViewportOrg(viewport_origin_.x, viewport_origin_.y);
  context_.SetWindowExt(window_extent_.cx, window_extent_.cy);
  context_.SetViewportExt(viewport_extent_.cx, viewport_extent_.cy);
}

CRect SAVEDMAPPING::GetClipBox() const {
  if (context_.output_kind == OutputKind::Presentation) return {CPoint(), context_.presentation_extent};
  return context_.GetDC().GetClipBox();
}

// `saved_` is declared before `clipped_` and so is built first, which saves the device state
// before the clipping narrows. The context's own `clip_region_` is not touched.
ClipScope::ClipScope(const DRAWCONTEXT& context, HRGN region, int mode)
    : saved_(context.GetDC()),
      clipped_(region && context.output_kind != OutputKind::Presentation &&
               ExtSelectClipRgn(context.GetDC(), region, mode) != ERROR) {}
