#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "framework/base/geometry.h"
#include "framework/gdi/device_context.h"
#include "framework/gdi/gdi_objects.h"
#include "model/drawing/output_kind.h"

// The one device context of a window that all drawing contexts alive for that window use. The window's owner keeps it.
struct SharedWindowDC {
  int use_count = 0;
  std::unique_ptr<CDC> dc;
};

// A device context together with what form drawing must know about it. It lives for one drawing pass; a view, the print
// loop or the OLE server item fills in the public members and sets the mapping.
//
// "Page" coordinates are twips from the page's corner, "logical" ones are page coordinates less the scroll origin, and
// "device" ones are pixels.
class DRAWCONTEXT {
 public:
  // A context that is handed its device context through SetDC.
  DRAWCONTEXT() = default;
  // A context on the window's own device context. It has none if that cannot be had.
  DRAWCONTEXT(HWND window, SharedWindowDC& shared);
  ~DRAWCONTEXT();
  DRAWCONTEXT(const DRAWCONTEXT&) = delete;
  DRAWCONTEXT& operator=(const DRAWCONTEXT&) = delete;

  bool HasDC() const { return dc_ != nullptr; }
  CDC& GetDC() const { return *dc_; }
  void SetDC(CDC& dc) {
    dc_ = &dc;
    clip_selected_ = false;
    last_visible_.reset();
  }
  // Null unless the context shares a window's device context.
  HWND GetWindow() const { return window_; }

  bool IsPrinting() const { return output_kind == OutputKind::Printer || output_kind == OutputKind::Preview; }

  // The setters record the mapping, extents without their signs, and return the previous value.
  int SetMapMode(int mode);
  CSize SetWindowExt(int cx, int cy);
  CSize SetViewportExt(int cx, int cy);
  CPoint SetWindowOrg(int x, int y);
  CPoint SetViewportOrg(int x, int y);
  CSize GetWindowExt() const { return window_extent_; }
  CSize GetViewportExt() const { return viewport_extent_; }
  CPoint GetWindowOrg() const { return window_origin_; }
  CPoint GetViewportOrg() const { return viewport_origin_; }

  // Whatever a file says, coordinates come out of these small enough to calculate with.
  CPoint PageToLogical(CPoint point) const;
  CRect PageToLogical(const CRect& rect) const;
  // As GDI converts, rounding to the nearest pixel: for hit tests and invalidation.
  CRect PageToDevice(const CRect& rect) const;
  // By the recorded mapping, truncating: for whatever is drawn in device units.
  CRect SnapToDevice(const CRect& page_rect) const;
  CPoint SnapToDevice(CPoint page_point) const;
  CSize SnapToDevice(CSize twips) const;
  CRect SnappedToPage(const CRect& device_rect) const;
  // The same in full range, for a figure that is cut to what shows before GDI sees it (see far_geometry.h). Only what
  // lies absurdly far is held back, to leave room for arithmetic.
  CRect PageToFarLogical(const CRect& rect) const;
  CPoint SnapToFarDevice(CPoint page_point) const;
  CRect SnapToFarDevice(const CRect& page_rect) const;
  // As `PageToDevice` where the rectangle fits GDI's coordinates.
  CRect PageToFarDevice(const CRect& page_rect) const;
  // Whether drawing on the rectangle, or within `margin` twips of it, could show. An object and its frame and fill ask
  // about the same rectangle, so the last one found visible is answered without asking the device again: should the
  // clipping have narrowed since, the device still clips what is drawn there.
  bool IsVisible(const CRect& page_rect, int margin = 0) const;

  // The pixels outside which nothing can show.
  CRect GetDeviceClipBox() const;
  // In logical coordinates.
  CRect GetPageRect() const;
  int GetPageWidthDevice() const;
  int GetPageHeightDevice() const;
  // All four edges count as on the page.
  bool IsPointOnPage(CPoint device_point) const;
  CSize DeviceToLogicalExtent(CSize pixels) const;
  CSize LogicalToDeviceExtent(CSize length) const;

  void FillRectWithBrush(const CRect& logical, HBRUSH brush) const { FillRect(*dc_, &logical, brush); }

  // Clipping, in device units. Each is false for a presentation, and when nothing is left to draw on.
  bool SetClipRect(const CRect& rect);
  bool SetClipRegion(HRGN region);
  // Copies the clip region into `region`. False when there is none.
  bool GetClipRegion(HRGN region) const;
  // Without a clip region only RGN_AND and RGN_OR are possible; both make `region` the clip region.
  bool CombineClipRegion(HRGN region, int mode);
  // The clip region that this context last selected into its device, which holds it again whenever a narrower clip
  // has been put back. Null when the context selected none.
  HRGN GetSelectedClipRegion() const { return clip_selected_ ? clip_region_.get() : nullptr; }

  OutputKind output_kind = OutputKind::Screen;
  Zoom zoom;
  CPoint scroll_origin;  // The page position that shows at the top left.
  CSize page_size;       // Twips.
  PrinterRef printer;
  CSize presentation_extent;  // For a presentation, the page size in pixels of its device.
  bool view_active = false;
  bool database_mode = false;  // Only check boxes show their values.
  bool print_filter = false;   // Only the filled-in data is printed.
  bool rule_printing = false;  // Plain frames, tints and shadows go to the printer as rules.

 private:
  bool CanClip() const { return dc_ != nullptr && output_kind != OutputKind::Presentation; }
  bool SelectClip();

  CDC* dc_ = nullptr;
  HWND window_ = nullptr;
  SharedWindowDC* shared_ = nullptr;
  CSize window_extent_{1, 1};
  CSize viewport_extent_{1, 1};
  CPoint window_origin_;
  CPoint viewport_origin_;
  CRgn clip_region_;
  bool clip_selected_ = false;                 // Whether the device's clipping was set from `clip_region_`.
  mutable std::optional<CRect> last_visible_;  // Logical.
};

// Convert in place by the context's recorded mapping, truncating. A preview has its device context do it.
void LogicalToDevicePoints(const DRAWCONTEXT& context, std::span<POINT> points);
void DeviceToLogicalPoints(const DRAWCONTEXT& context, std::span<POINT> points);

// Switches a context to device units for as long as it lives.
class SAVEDMAPPING {
 public:
  explicit SAVEDMAPPING(DRAWCONTEXT& context) : context_(context) { SetDeviceUnits(); }
  ~SAVEDMAPPING() { Restore(); }
  SAVEDMAPPING(const SAVEDMAPPING&) = delete;
  SAVEDMAPPING& operator=(const SAVEDMAPPING&) = delete;

  // The pixels outside which nothing can show.
  CRect GetClipBox() const;

 private:
  void SetDeviceUnits();
  void Restore();

  DRAWCONTEXT& context_;
  int map_mode_ = MM_ANISOTROPIC;
  CSize window_extent_;
  CSize viewport_extent_;
  CPoint viewport_origin_;
};

// Narrows the clipping to the inside (RGN_AND) or the outside (RGN_DIFF) of a device region for as long as it lives.
// False if the context cannot clip.
class ClipScope {
 public:
  ClipScope(const DRAWCONTEXT& context, HRGN region, int mode);

  explicit operator bool() const { return clipped_; }

 private:
  SaveDCScope saved_;
  bool clipped_;
};
