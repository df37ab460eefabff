#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "framework/base/geometry.h"
#include "framework/gdi/gdi_objects.h"

// Figures that reach beyond the coordinates GDI can take, cut to a box along their own outlines. Windows 95 keeps GDI's
// coordinates in 16 bits; holding each point to them on its own would turn a line, move an ellipse's centre or squeeze
// a picture, so it is the figure that is cut, and what is left of it lies where the whole figure puts it.

// The largest coordinate handed to GDI. Frames and strokes are drawn a little beyond the coordinates converted, well
// within half an inch, and the largest paper, 22 inches long, still ends inside this limit.
inline constexpr int kFarthestGdiCoordinate = INT16_MAX - 720;

// How far beyond what shows a figure is cut, in pixels, so that the cut itself never shows.
inline constexpr int kCutMargin = 2;

inline constexpr CRect kGdiReach(-kFarthestGdiCoordinate, -kFarthestGdiCoordinate, kFarthestGdiCoordinate,
                                 kFarthestGdiCoordinate);

bool FitsGdi(CPoint point);
bool FitsGdi(const CRect& rect);

// Each edge moved into `box`: for a rectangle, or a frame whose corners lie within `box`'s margin, what falls inside
// the box is unchanged.
CRect HoldTo(const CRect& rect, const CRect& box);

// The part of a segment that lies in `box`, on the segment's own line and in its direction. None if nothing does.
std::optional<std::pair<CPoint, CPoint>> ClipSegment(CPoint from, CPoint to, const CRect& box);

// What of a convex polygon lies in `box`, as a convex polygon. Fewer than three points if nothing does.
std::vector<POINT> ClipPolygon(std::span<const POINT> points, const CRect& box);

// The outline of what the ellipse that GDI would draw in `rect` covers of `box`, as a convex polygon. Empty if the two
// do not meet.
std::vector<POINT> ClipEllipse(const CRect& rect, const CRect& box);

// The region of an ellipse in pixels, as GDI makes it where that can be, and otherwise as what of it falls in `box`.
CRgn CreateEllipseRegion(const CRect& rect, const CRect& box);

// The part of `source` (a picture's pixels) that shows when the whole of it is stretched over `destination` and only
// `box` of that is drawn, with the rectangle it then covers. Both are rounded outwards to whole source pixels.
struct PictureCut {
  CRect source;
  CRect destination;
};
std::optional<PictureCut> ClipPicture(CSize source, const CRect& destination, const CRect& box);
