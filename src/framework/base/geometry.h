/*
 * Adds construction, comparison and arithmetic to the system's SIZE, POINT and RECT without adding
 * data, so the memory layout stays the system's. Operations return new values, except OffsetRect
 * and InflateRect, which change the rectangle in place. Edges may be reversed: width or height is
 * then negative and the rectangle counts as empty, until Normalized puts the edges in order.
 */
#pragma once

#include <windows.h>

#include <algorithm>

// A himetric unit is a hundredth of a millimetre. Half an inch is thus 720 twips, 36 points or
// 1270 himetric units.
inline constexpr int kTwipsPerInch = 1440;
inline constexpr int kTwipsPerPoint = 20;
inline constexpr int kHimetricPerInch = 2540;

// Value types over the system's SIZE, POINT and RECT; their addresses can be passed to any system call.

// A width and a height.
struct CSize : SIZE {
  constexpr CSize() : SIZE{0, 0} {}
  constexpr CSize(int width, int height) : SIZE{width, height} {}
  constexpr CSize(const SIZE& size) : SIZE(size) {}

  constexpr CSize operator-() const { return {-cx, -cy}; }
  friend constexpr bool operator==(const CSize& a, const CSize& b) { return a.cx == b.cx && a.cy == b.cy; }
};

// A point in integer coordinates.
struct CPoint : POINT {
  constexpr CPoint() : POINT{0, 0} {}
  constexpr CPoint(int left, int top) : POINT{left, top} {}
  constexpr CPoint(const POINT& point) : POINT(point) {}

  // The signed coordinates that a mouse message carries.
  static constexpr CPoint FromParam(LPARAM packed) {
    // The casts to short keep the sign, which matters on a monitor left of or above the primary
    // one: a low word of 0xFFF6 is -10, not 65526.
    return {static_cast<short>(packed & 0xFFFF), static_cast<short>((packed >> 16) & 0xFFFF)};
  }

  constexpr CPoint operator-() const { return {-x, -y}; }
  constexpr CPoint operator+(const POINT& other) const { return {x + other.x, y + other.y}; }
  constexpr CPoint operator-(const POINT& other) const { return {x - other.x, y - other.y}; }
  constexpr CPoint operator+(const SIZE& size) const { return {x + size.cx, y + size.cy}; }
  constexpr CPoint operator-(const SIZE& size) const { return {x - size.cx, y - size.cy}; }
  friend constexpr bool operator==(const CPoint& a, const CPoint& b) { return a.x == b.x && a.y == b.y; }
};

// A rectangle in integer coordinates. The right and bottom edges lie outside the rectangle.
struct CRect : RECT {
  constexpr CRect() : RECT{0, 0, 0, 0} {}
  constexpr CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
  constexpr CRect(const RECT& rect) : RECT(rect) {}
  // The type of the second argument selects the meaning. From (10, 10), a size of (5, 5) puts the
  // right edge at 15, while a point (5, 5) puts it at 5.
  constexpr CRect(const POINT& origin, const SIZE& size)
      : RECT{origin.x, origin.y, origin.x + size.cx, origin.y + size.cy} {}
  constexpr CRect(const POINT& top_left, const POINT& bottom_right)
      : RECT{top_left.x, top_left.y, bottom_right.x, bottom_right.y} {}

  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  constexpr CSize Size() const { return {Width(), Height()}; }
  constexpr CPoint TopLeft() const { return {left, top}; }
  constexpr CPoint BottomRight() const { return {right, bottom}; }
  // The division rounds toward zero: edges 0 and 5 give 2, and edges -5 and 0 give -2.
  constexpr CPoint CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }
  constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
  // Stricter than being empty: (5, 5, 5, 9) has no area but is not null.
  constexpr bool IsRectNull() const { return *this == CRect(); }
  constexpr bool PtInRect(const POINT& p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

  constexpr void OffsetRect(int dx, int dy) { *this = *this + CPoint(dx, dy); }
  constexpr void InflateRect(int dx, int dy) { *this = Inflated(dx, dy); }

  // The amounts apply to each side, so the width changes by twice dx. Negative amounts shrink, and
  // too large a shrink reverses the edges: a width of 4 with dx of -3 becomes -2.
  constexpr CRect Inflated(int dx, int dy) const { return {left - dx, top - dy, right + dx, bottom + dy}; }
  constexpr CRect Normalized() const {
    return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
  }
  constexpr CRect operator+(const POINT& p) const { return {left + p.x, top + p.y, right + p.x, bottom + p.y}; }
  constexpr CRect operator-(const POINT& p) const { return *this + -CPoint(p); }

  // The common part; all zero when there is none.
  constexpr CRect operator&(const RECT& o) const {
    const CRect common(std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
                       std::min(bottom, o.bottom));
    // Rectangles that merely touch have nothing in common: (0, 0, 10, 10) and (10, 0, 20, 10) give
    // all zeros.
    return common.IsRectEmpty() ? CRect() : common;
  }

  // The smallest rectangle around both; an empty one does not count.
  constexpr CRect operator|(const CRect& o) const {
    // Without these checks, joining (50, 50, 60, 60) with a default rectangle would stretch the
    // result to the origin. So a union can be gathered starting from CRect().
    if (o.IsRectEmpty()) return IsRectEmpty() ? CRect() : *this;
    if (IsRectEmpty()) return o;
    return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
  }

  friend constexpr bool operator==(const CRect& a, const CRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
  }
};
