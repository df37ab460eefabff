#pragma once

#include "framework/base/geometry.h"
#include "model/attributes/border.h"
#include "model/drawing/draw_context.h"
#include "model/drawing/solid_brush.h"

// Paints single strokes in a frame's colour and style. The context is in device units for as long as it lives.
class StrokePainter {
 public:
  StrokePainter(DRAWCONTEXT& context, const BORDER& frame);

  void DrawHorzStrip(const CRect& strip) const;
  void DrawVertStrip(const CRect& strip) const;
  // At any angle.
  void DrawStroke(CPoint from, CPoint to, int thickness) const;

  // Outlines that lie inside their rectangles. They are never dashed.
  void DrawEllipse(const CRect& rect, int thickness) const;
  void DrawRoundRect(const CRect& rect, CSize corner, int thickness) const;

 private:
  HDC dc_;
  LineStyle style_;
  COLORREF colour_;
  SolidBrush brush_;
  SAVEDMAPPING device_units_;
  CRect clip_box_;
};

// How a frame's width is shared out between its lines, in pixels.
struct StrokeSpacing {
  // Pixel counts below 1 count as 1.
  StrokeSpacing(int width, int line_gap, bool doubled);

  // From one stroke's edge to the same edge of the next; 0 for a single line.
  int GetStep() const { return count > 1 ? thickness + gap : 0; }
  int GetTotal() const { return GetStep() + thickness; }

  int count;
  int gap;
  int thickness;
};
