#pragma once

#include <array>
#include <cstdint>

#include "framework/base/geometry.h"

// Turns points counter-clockwise about the centre of a rectangle. Results are truncated toward zero, never rounded.
class ROTATION {
 public:
  void Set(const CRect& rect, int16_t tenths_of_degree);

  [[nodiscard]] CPoint Apply(CPoint point) const;
  [[nodiscard]] CPoint Invert(CPoint point) const;

  // The turned corners, starting with the top left and going down.
  [[nodiscard]] std::array<CPoint, 4> ApplyToCorners(const CRect& rect) const;

  CSize translation() const { return translation_; }
  double angle() const { return angle_; }  // In radians.

 private:
  CSize translation_;
  double angle_ = 0;
};
