/*
 * Cuts segments, polygons, ellipses and pictures down to a box, so that figures far outside GDI's
 * coordinate range can still be drawn. The work is done in double and rounded to whole pixels at
 * the end. A caller tests with FitsGdi whether GDI can take a figure as it is, as
 * CreateEllipseRegion does, and otherwise passes the cut result on. An empty optional or too few
 * points mean that nothing is left to draw.
 */
#include "model/drawing/far_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// How far, in pixels, the chords that stand for an arc may stray from it.
constexpr double kArcTolerance = 0.1;

bool Fits(int64_t coordinate) { return coordinate >= -kFarthestGdiCoordinate && coordinate <= kFarthestGdiCoordinate; }

POINT Round(double x, double y) { return {std::lround(x), std::lround(y)}; }

// The sign tells to which side of the line from `origin` to `a` the point `b` lies, and zero means
// on it. The products are formed in double because they could overflow a LONG.
double Cross(const POINT& origin, const POINT& a, const POINT& b) {
  return double(a.x - origin.x) * (b.y - origin.y) - double(a.y - origin.y) * (b.x - origin.x);
}

// The convex hull, anticlockwise on the screen, of a set of points.
std::vector<POINT> ConvexHull(std::vector<POINT> points) {
  std::ranges::sort(points, [](const POINT& a, const POINT& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  points.erase(std::unique(points.begin(), points.end(),
                           [](const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; }),
               points.end());
  // Fewer than three distinct points come back as they are, so a caller must check the count
  // before making a polygon.
  if (points.size() < 3) return points;
  std::vector<POINT> hull(2 * points.size());
  size_t size = 0;
  for (const POINT& point : points) {
    while (size >= 2 && Cross(hull[size - 2], hull[size - 1], point) <= 0) --size;
    hull[size++] = point;
  }
  // The second chain runs back over the sorted points and may not remove points of the first,
  // which this bound ensures. It ends on the starting point, so the final resize drops that
  // duplicate. A square's corners with its centre yield the four corners.
  const size_t lower = size + 1;
  for (auto point = points.rbegin() + 1; point != points.rend(); ++point) {
    while (size >= lower && Cross(hull[size - 2], hull[size - 1], *point) <= 0) --size;
    hull[size++] = *point;
  }
  hull.resize(size - 1);
  return hull;
}

// An ellipse by its centre and half axes, in pixels.
struct Oval {
  double x;
  double y;
  double a;
  double b;

  // Both half axes must be above zero, as they are divisors; ClipEllipse returns early otherwise.
  bool Contains(double px, double py) const {
    const double u = (px - x) / a;
    const double v = (py - y) / b;
    return u * u + v * v <= 1;
  }
  double X(double angle) const { return x + a * std::cos(angle); }
  double Y(double angle) const { return y + b * std::sin(angle); }
};

}  // namespace

bool FitsGdi(CPoint point) { return Fits(point.x) && Fits(point.y); }

bool FitsGdi(const CRect& rect) { return FitsGdi(rect.TopLeft()) && FitsGdi(rect.BottomRight()); }

// The box must not be inverted, because std::clamp requires its lower bound not to exceed the
// upper. A rectangle wholly outside collapses onto the nearest edge.
CRect HoldTo(const CRect& rect, const CRect& box) {
  return {std::clamp(rect.left, box.left, box.right), std::clamp(rect.top, box.top, box.bottom),
          std::clamp(rect.right, box.left, box.right), std::clamp(rect.bottom, box.top, box.bottom)};
}

// Narrows the range of fractions, from 0 to 1, that lies within all four edges. From (-100, 0) to
// (100, 0) with a box from x 0 to 50 that contains y 0, the range becomes 0.5 to 0.75, giving (0,
// 0) and (50, 0).
std::optional<std::pair<CPoint, CPoint>> ClipSegment(CPoint from, CPoint to, const CRect& box) {
  const double dx = double(to.x) - from.x;
  const double dy = double(to.y) - from.y;
  double enter = 0;
  double leave = 1;
  // Each edge bounds the fraction of the way from `from` to `to`.
  const auto bound = [&](double toward, double room) {
    // A segment parallel to an edge never crosses it, so it is either wholly within that edge or
    // wholly beyond.
    if (toward == 0) return room >= 0;
    const double fraction = room / toward;
    if (toward < 0) {
      enter = std::max(enter, fraction);
    } else {
      leave = std::min(leave, fraction);
    }
    return enter <= leave;
  };
  if (!bound(-dx, double(from.x) - box.left) || !bound(dx, double(box.right) - from.x) ||
      !bound(-dy, double(from.y) - box.top) || !bound(dy, double(box.bottom) - from.y)) {
    return std::nullopt;
  }
  const auto at = [&](double fraction) { return CPoint(Round(from.x + fraction * dx, from.y + fraction * dy)); };
  // An end that was not cut is returned exactly as given, without passing through the rounding.
  return std::pair(enter == 0 ? from : at(enter), leave == 1 ? to : at(leave));
}

std::vector<POINT> ClipPolygon(std::span<const POINT> points, const CRect& box) {
  // Each edge of the box in turn cuts away what lies beyond it.
  std::vector<std::pair<double, double>> polygon;
  for (const POINT& point : points) polygon.emplace_back(point.x, point.y);
  const auto cut = [&](bool vertical, double limit, bool keep_below) {
    const auto value = [&](const std::pair<double, double>& point) { return vertical ? point.first : point.second; };
    const auto inside = [&](const std::pair<double, double>& point) {
      return keep_below ? value(point) <= limit : value(point) >= limit;
    };
    std::vector<std::pair<double, double>> kept;
    for (size_t index = 0; index < polygon.size(); ++index) {
      const auto& from = polygon[index];
      const auto& to = polygon[(index + 1) % polygon.size()];
      if (inside(from)) kept.push_back(from);
      // The ends lie on different sides of the limit, so their values differ and the divisor is
      // not zero. The crossing is added after `from`, which keeps the outline in order.
      if (inside(from) != inside(to)) {
        const double fraction = (limit - value(from)) / (value(to) - value(from));
        kept.emplace_back(from.first + fraction * (to.first - from.first),
                          from.second + fraction * (to.second - from.second));
      }
    }
    polygon = std::move(kept);
  };
  cut(true, box.left, false);
  cut(true, box.right, true);
  cut(false, box.top, false);
  cut(false, box.bottom, true);
  std::vector<POINT> clipped;
  for (const auto& [x, y] : polygon) clipped.push_back(Round(x, y));
  return clipped;
}

std::vector<POINT> ClipEllipse(const CRect& rect, const CRect& box) {
  // GDI's ellipse fills the pixels from `left` to `right - 1`.
  const Oval ellipse{(double(rect.left) + rect.right - 1) / 2, (double(rect.top) + rect.bottom - 1) / 2,
                     (double(rect.right) - rect.left - 1) / 2, (double(rect.bottom) - rect.top - 1) / 2};
  // A rectangle one pixel wide or high has a half axis of zero and yields no outline. One from 0
  // to 11 has its centre at 5 and a half axis of 5, covering pixels 0 to 10.
  if (ellipse.a <= 0 || ellipse.b <= 0) return {};

  // The angles at which the outline crosses the lines of the box's edges cut it into arcs that lie wholly inside the
  // box or wholly outside.
  std::vector<double> angles{0, 2 * std::numbers::pi};
  const auto add = [&](double angle) {
    // Adding a full turn first brings the negative angles into the range from 0 to two pi, so that
    // sorting puts the arcs in order.
    angles.push_back(std::fmod(angle + 2 * std::numbers::pi, 2 * std::numbers::pi));
  };
  for (const double x : {double(box.left), double(box.right)}) {
    const double cosine = (x - ellipse.x) / ellipse.a;
    if (std::fabs(cosine) <= 1) {
      add(std::acos(cosine));
      add(-std::acos(cosine));
    }
  }
  for (const double y : {double(box.top), double(box.bottom)}) {
    const double sine = (y - ellipse.y) / ellipse.b;
    if (std::fabs(sine) <= 1) {
      add(std::asin(sine));
      add(std::numbers::pi - std::asin(sine));
    }
  }
  std::ranges::sort(angles);

  const auto inside = [&](double x, double y) {
    return x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
  };
  // A chord over angle t strays from its arc by about r * t * t / 8, solved here for t. A half
  // axis of 80 pixels gives steps of 0.1 radian.
  const double step = std::sqrt(8 * kArcTolerance / std::max(ellipse.a, ellipse.b));
  std::vector<POINT> points;
  for (size_t index = 0; index + 1 < angles.size(); ++index) {
    const double begin = angles[index];
    const double end = angles[index + 1];
    const double middle = (begin + end) / 2;
    // No crossing lies between neighbouring angles, so the middle speaks for the whole arc. Equal
    // angles form an empty arc and are skipped.
    if (end <= begin || !inside(ellipse.X(middle), ellipse.Y(middle))) continue;
    const int steps = std::max(1, static_cast<int>(std::ceil((end - begin) / step)));
    for (int part = 0; part <= steps; ++part) {
      const double angle = begin + (end - begin) * part / steps;
      points.push_back(Round(ellipse.X(angle), ellipse.Y(angle)));
    }
  }
  for (const CPoint corner :
       {box.TopLeft(), CPoint(box.right, box.top), box.BottomRight(), CPoint(box.left, box.bottom)}) {
    // Corners within the ellipse are vertices of the cut shape. When the whole box lies inside, no
    // arc qualifies and the corners alone form the result.
    if (ellipse.Contains(corner.x, corner.y)) points.push_back(corner);
  }
  // An ellipse cut by a box is convex, so the hull can put arc points and corners in order without
  // losing any of the shape.
  return ConvexHull(std::move(points));
}

CRgn CreateEllipseRegion(const CRect& rect, const CRect& box) {
  if (FitsGdi(rect)) return CRgn(CreateEllipticRgnIndirect(&rect));
  const std::vector<POINT> outline = ClipEllipse(rect, box);
  // With no area left, the result is an empty region and not a null one.
  if (outline.size() < 3) return CRgn(CreateRectRgn(0, 0, 0, 0));
  return CRgn(CreatePolygonRgn(outline.data(), static_cast<int>(outline.size()), WINDING));
}

// Picks whole source pixels, so the destination can reach past the box by part of a stretched
// pixel. For 100 pixels stretched over 0 to 1000 and a box from 255 to 473, pixels 25 to 48 are
// taken and land on 250 to 480.
std::optional<PictureCut> ClipPicture(CSize source, const CRect& destination, const CRect& box) {
  if (source.cx <= 0 || source.cy <= 0 || destination.IsRectEmpty()) return std::nullopt;
  const double width = double(destination.right) - destination.left;
  const double height = double(destination.bottom) - destination.top;
  // The source pixels whose stretched images meet the box, and where their edges fall.
  const auto first = [](double place, double total, int count) {
    return std::clamp(static_cast<int>(std::floor(place / total * count)), 0, count);
  };
  const auto last = [](double place, double total, int count) {
    return std::clamp(static_cast<int>(std::ceil(place / total * count)), 0, count);
  };
  const CRect pixels(first(double(box.left) - destination.left, width, source.cx),
                     first(double(box.top) - destination.top, height, source.cy),
                     last(double(box.right) - destination.left, width, source.cx),
                     last(double(box.bottom) - destination.top, height, source.cy));
  if (pixels.IsRectEmpty()) return std::nullopt;
  // Edges are measured from the full destination, not from the cut, so the scale and the pixel
  // positions stay those of the whole picture.
  const auto edge = [](int origin, double total, int pixel, int count) {
    return static_cast<LONG>(std::lround(origin + total * pixel / count));
  };
  return PictureCut{
      pixels,
      {edge(destination.left, width, pixels.left, source.cx), edge(destination.top, height, pixels.top, source.cy),
       edge(destination.left, width, pixels.right, source.cx),
       edge(destination.top, height, pixels.bottom, source.cy)}};
}
