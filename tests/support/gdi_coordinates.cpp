#include "support/gdi_coordinates.h"

#include <cstdlib>
#include <initializer_list>
#include <stdexcept>

#include "framework/base/handle.h"
#include "support/import_patch.h"

namespace {

int farthest_seen = 0;

void Note(std::initializer_list<int> coordinates) {
  for (const int coordinate : coordinates) farthest_seen = std::max(farthest_seen, std::abs(coordinate));
}

void Note(const RECT* rect) {
  if (rect) Note({rect->left, rect->top, rect->right, rect->bottom});
}

void Note(const POINT* points, int count) {
  for (int index = 0; index < count; ++index) Note({points[index].x, points[index].y});
}

// The system's own function, which the patched slot no longer leads to.
template <class Function>
Function* Real(const char* module, const char* name) {
  return FindExport<Function>(GetModuleHandleA(module), name);
}

BOOL WINAPI WatchedRectangle(HDC dc, int left, int top, int right, int bottom) {
  Note({left, top, right, bottom});
  return Real<decltype(Rectangle)>("gdi32", "Rectangle")(dc, left, top, right, bottom);
}

BOOL WINAPI WatchedEllipse(HDC dc, int left, int top, int right, int bottom) {
  Note({left, top, right, bottom});
  return Real<decltype(Ellipse)>("gdi32", "Ellipse")(dc, left, top, right, bottom);
}

BOOL WINAPI WatchedRoundRect(HDC dc, int left, int top, int right, int bottom, int width, int height) {
  Note({left, top, right, bottom});
  return Real<decltype(RoundRect)>("gdi32", "RoundRect")(dc, left, top, right, bottom, width, height);
}

BOOL WINAPI WatchedPatBlt(HDC dc, int x, int y, int width, int height, DWORD operation) {
  Note({x, y, x + width, y + height});
  return Real<decltype(PatBlt)>("gdi32", "PatBlt")(dc, x, y, width, height, operation);
}

BOOL WINAPI WatchedMoveToEx(HDC dc, int x, int y, POINT* previous) {
  Note({x, y});
  return Real<decltype(MoveToEx)>("gdi32", "MoveToEx")(dc, x, y, previous);
}

BOOL WINAPI WatchedLineTo(HDC dc, int x, int y) {
  Note({x, y});
  return Real<decltype(LineTo)>("gdi32", "LineTo")(dc, x, y);
}

BOOL WINAPI WatchedPolygon(HDC dc, const POINT* points, int count) {
  Note(points, count);
  return Real<decltype(Polygon)>("gdi32", "Polygon")(dc, points, count);
}

BOOL WINAPI WatchedPolyline(HDC dc, const POINT* points, int count) {
  Note(points, count);
  return Real<decltype(Polyline)>("gdi32", "Polyline")(dc, points, count);
}

BOOL WINAPI WatchedExtTextOutA(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT length,
                               const INT* widths) {
  Note({x, y});
  Note(rect);
  return Real<decltype(ExtTextOutA)>("gdi32", "ExtTextOutA")(dc, x, y, options, rect, text, length, widths);
}

BOOL WINAPI WatchedTextOutA(HDC dc, int x, int y, LPCSTR text, int length) {
  Note({x, y});
  return Real<decltype(TextOutA)>("gdi32", "TextOutA")(dc, x, y, text, length);
}

BOOL WINAPI WatchedRectVisible(HDC dc, const RECT* rect) {
  Note(rect);
  return Real<decltype(RectVisible)>("gdi32", "RectVisible")(dc, rect);
}

int WINAPI WatchedIntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
  Note({left, top, right, bottom});
  return Real<decltype(IntersectClipRect)>("gdi32", "IntersectClipRect")(dc, left, top, right, bottom);
}

int WINAPI WatchedExcludeClipRect(HDC dc, int left, int top, int right, int bottom) {
  Note({left, top, right, bottom});
  return Real<decltype(ExcludeClipRect)>("gdi32", "ExcludeClipRect")(dc, left, top, right, bottom);
}

HRGN WINAPI WatchedCreateRectRgn(int left, int top, int right, int bottom) {
  Note({left, top, right, bottom});
  return Real<decltype(CreateRectRgn)>("gdi32", "CreateRectRgn")(left, top, right, bottom);
}

HRGN WINAPI WatchedCreateRectRgnIndirect(const RECT* rect) {
  Note(rect);
  return Real<decltype(CreateRectRgnIndirect)>("gdi32", "CreateRectRgnIndirect")(rect);
}

HRGN WINAPI WatchedCreatePolygonRgn(const POINT* points, int count, int mode) {
  Note(points, count);
  return Real<decltype(CreatePolygonRgn)>("gdi32", "CreatePolygonRgn")(points, count, mode);
}

int WINAPI WatchedFillRect(HDC dc, const RECT* rect, HBRUSH brush) {
  Note(rect);
  return Real<decltype(FillRect)>("user32", "FillRect")(dc, rect, brush);
}

int WINAPI WatchedFrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
  Note(rect);
  return Real<decltype(FrameRect)>("user32", "FrameRect")(dc, rect, brush);
}

}  // namespace

GdiCoordinateWatch::GdiCoordinateWatch(HMODULE module) {
  farthest_seen = 0;
  const auto watch = [&](const char* name, auto* replacement) {
    try {
      patches_.push_back(std::make_unique<ImportPatch>(module, name, replacement));
    } catch (const std::runtime_error&) {
      // What the module does not call needs no watching.
    }
  };
  watch("Rectangle", WatchedRectangle);
  watch("Ellipse", WatchedEllipse);
  watch("RoundRect", WatchedRoundRect);
  watch("PatBlt", WatchedPatBlt);
  watch("MoveToEx", WatchedMoveToEx);
  watch("LineTo", WatchedLineTo);
  watch("Polygon", WatchedPolygon);
  watch("Polyline", WatchedPolyline);
  watch("ExtTextOutA", WatchedExtTextOutA);
  watch("TextOutA", WatchedTextOutA);
  watch("RectVisible", WatchedRectVisible);
  watch("IntersectClipRect", WatchedIntersectClipRect);
  watch("ExcludeClipRect", WatchedExcludeClipRect);
  watch("CreateRectRgn", WatchedCreateRectRgn);
  watch("CreateRectRgnIndirect", WatchedCreateRectRgnIndirect);
  watch("CreatePolygonRgn", WatchedCreatePolygonRgn);
  watch("FillRect", WatchedFillRect);
  watch("FrameRect", WatchedFrameRect);
}

GdiCoordinateWatch::~GdiCoordinateWatch() = default;

int GdiCoordinateWatch::farthest() const { return farthest_seen; }
