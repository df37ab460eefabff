#pragma once

#include "framework/base/geometry.h"

// Rectangles as the outlines of objects: unlike in `CRect`'s own operations, all four edges belong to them and one
// without width or height, which is a line, still counts.

constexpr CRect Enclose(const CRect& a, const CRect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// As `Enclose`, except that a `total` which is a single point stands for nothing yet.
constexpr CRect AddToOutline(const CRect& total, const CRect& rect) {
  return total.Size() == CSize() ? rect.Normalized() : Enclose(total.Normalized(), rect.Normalized());
}

constexpr bool IsOnOrInside(const CRect& rect, CPoint point) {
  return point.x >= rect.left && point.x <= rect.right && point.y >= rect.top && point.y <= rect.bottom;
}

constexpr bool IsStrictlyInside(const CRect& rect, CPoint point) {
  return point.x > rect.left && point.x < rect.right && point.y > rect.top && point.y < rect.bottom;
}

// The mirror image in the main diagonal, in which rows are columns.
constexpr CRect Transposed(const CRect& rect) { return {rect.top, rect.left, rect.bottom, rect.right}; }
