#pragma once

#include <initializer_list>

#include "framework/gdi/device_context.h"

// Joins the points by lines of one pixel. The last point itself stays free.
inline void DrawPath(HDC dc, COLORREF colour, std::initializer_list<POINT> points) {
  const CPen pen(CreatePen(PS_SOLID, 1, colour));
  const SelectScope selection(dc, pen);
  Polyline(dc, points.begin(), static_cast<int>(points.size()));
}
