#include "model/objects/core/rotation.h"

#include <cmath>

#include "framework/base/arithmetic_scope.h"

namespace {

// Not the closest values: positions are truncated, so the last digit decides where turned objects land.
constexpr double kRadiansPerTenthOfDegree = 3.141592654 / 1800;
constexpr double kQuarterTurn = 1.570796327;

double ArcTangent(int opposite, int adjacent) {
  return adjacent == 0 ? kQuarterTurn : std::atan(std::fabs(opposite) / std::fabs(adjacent));
}

// Keeps far-off results inside the range that later arithmetic can take.
int Truncate(double value) {
  constexpr double kLimit = 1 << 29;
  return static_cast<int>(std::clamp(AsStored(value), -kLimit, kLimit));
}

}  // namespace

void ROTATION::Set(const CRect& rect, int16_t tenths_of_degree) {
  const LibraryArithmetic arithmetic;
  angle_ = tenths_of_degree * kRadiansPerTenthOfDegree;
  if (tenths_of_degree == 0) {
    // Exactly what the arithmetic below comes to: it misses no translation by as much as a unit, and truncation drops
    // the rest. Most objects are upright, and a form sets the rotation of each as it is read.
    translation_ = {};
    return;
  }

  // The translation takes the centre, turned about the origin, back to its place.
  const int x = MulDiv(rect.left + rect.right, 1, 2);
  const int y = MulDiv(rect.top + rect.bottom, 1, 2);
  const double radius = std::sqrt(1.0 * x * x + 1.0 * y * y);
  const bool on_main_diagonal = (x < 0) == (y < 0);
  const double direction = kQuarterTurn - ((on_main_diagonal ? ArcTangent(x, y) : ArcTangent(y, x)) + angle_);
  const double sign = y < 0 ? 1 : -1;
  const double along = sign * radius * std::cos(direction);
  const double across = sign * radius * std::sin(direction);
  translation_ = on_main_diagonal ? CSize(Truncate(x + along), Truncate(y + across))
                                  : CSize(Truncate(x - across), Truncate(y + along));
}

CPoint ROTATION::Apply(CPoint point) const {
  const LibraryArithmetic arithmetic;
  const double cos = std::cos(angle_);
  const double sin = std::sin(angle_);
  return {Truncate(point.x * cos + point.y * sin + translation_.cx),
          Truncate(point.y * cos - point.x * sin + translation_.cy)};
}

CPoint ROTATION::Invert(CPoint point) const {
  const LibraryArithmetic arithmetic;
  const double cos = std::cos(angle_);
  const double sin = std::sin(angle_);
  const CPoint moved = point - translation_;
  return {Truncate(moved.x * cos - moved.y * sin), Truncate(moved.y * cos + moved.x * sin)};
}

std::array<CPoint, 4> ROTATION::ApplyToCorners(const CRect& rect) const {
  return {Apply(rect.TopLeft()), Apply({rect.left, rect.bottom}), Apply(rect.BottomRight()),
          Apply({rect.right, rect.top})};
}
