/*
 * Records how far from zero the coordinates go that a module passes to GDI. The constructor
 * redirects the module's imports to the Watched functions below, one ImportPatch for each
 * function. A Watched function notes its coordinates in a shared maximum and then passes the call
 * on, unchanged, to the system's function, so drawing goes on as before. The patches last as long
 * as the watch does, and farthest() reads the maximum.
 */
#include "support/gdi_coordinates.h"

#include <cstdlib>
#include <initializer_list>
#include <stdexcept>

#include "framework/base/handle.h"
#include "support/import_patch.h"

namespace {

// The replacements are plain functions that get no object to write to, so the maximum is shared by
// the whole program. Each new watch sets it back to zero, also for a watch that is still alive.
int farthest_seen = 0;

void Note(std::initializer_list<int> coordinates) {
  // The sign is dropped, so -40000 counts as much as 40000.
  for (const int coordinate : coordinates) farthest_seen = std::max(farthest_seen, std::abs(coordinate));
}

void Note(const RECT* rect) {
  // ExtTextOutA may be called without a rectangle, and then there is nothing to note.
  if (rect) Note({rect->left, rect->top, rect->right, rect->bottom});
}

void Note(const POINT* points, int count) {
  for (int index = 0; index < count; ++index) Note({points[index].x, points[index].y});
}

// The system's own function, which the patched slot no longer leads to.
template <class Function>
Function* Real(const char* module, const char* name) {
  // Calling the function by its plain name would go through this program's own import slot. When
  // that slot is the patched one, the call would come back to the replacement and recurse without
  // end.
  return FindExport<Function>(GetModuleHandleA(module), name);
}

// These names are arrays because a string literal cannot be a template argument.
constexpr char kGdi[] = "gdi32";
constexpr char kUser[] = "user32";

// Those that take the edges of a rectangle one by one.
template <const char* kName, class Result>
Result WINAPI WatchedEdges(HDC dc, int left, int top, int right, int bottom) {
  // `Result` varies because Rectangle and Ellipse return a BOOL, while the two clipping functions
  // return the kind of region as an int.
  Note({left, top, right, bottom});
  return Real<Result WINAPI(HDC, int, int, int, int)>(kGdi, kName)(dc, left, top, right, bottom);
}

// Those that take a rectangle and one thing more.
template <const char* kModule, const char* kName, class Result, class First, class... Others>
Result WINAPI WatchedRect(First first, const RECT* rect, Others... others) {
  Note(rect);
  // The parameter list must match the real function's exactly: under WINAPI in a 32-bit program
  // the called function removes its arguments from the stack. `Others` is empty for RectVisible
  // and holds the brush for FillRect and FrameRect.
  return Real<Result WINAPI(First, const RECT*, Others...)>(kModule, kName)(first, rect, others...);
}

template <const char* kName>
BOOL WINAPI WatchedPoints(HDC dc, const POINT* points, int count) {
  Note(points, count);
  return Real<BOOL WINAPI(HDC, const POINT*, int)>(kGdi, kName)(dc, points, count);
}

// Each name serves twice: it picks the import to patch, and it finds the real function from inside
// the replacement.
constexpr char kRectangle[] = "Rectangle";
constexpr char kEllipse[] = "Ellipse";
constexpr char kIntersectClipRect[] = "IntersectClipRect";
constexpr char kExcludeClipRect[] = "ExcludeClipRect";
constexpr char kPolygon[] = "Polygon";
constexpr char kPolyline[] = "Polyline";
constexpr char kRectVisible[] = "RectVisible";
constexpr char kFillRect[] = "FillRect";
constexpr char kFrameRect[] = "FrameRect";

BOOL WINAPI WatchedRoundRect(HDC dc, int left, int top, int right, int bottom, int width, int height) {
  Note({left, top, right, bottom});
  return Real<decltype(RoundRect)>(kGdi, "RoundRect")(dc, left, top, right, bottom, width, height);
}

BOOL WINAPI WatchedPatBlt(HDC dc, int x, int y, int width, int height, DWORD operation) {
  // The call gives a size rather than a second corner, so the far edge is worked out: x 100 and
  // width 50 note 150.
  Note({x, y, x + width, y + height});
  return Real<decltype(PatBlt)>(kGdi, "PatBlt")(dc, x, y, width, height, operation);
}

BOOL WINAPI WatchedMoveToEx(HDC dc, int x, int y, POINT* previous) {
  // `previous` only receives a result, so it is not noted.
  Note({x, y});
  return Real<decltype(MoveToEx)>(kGdi, "MoveToEx")(dc, x, y, previous);
}

BOOL WINAPI WatchedLineTo(HDC dc, int x, int y) {
  Note({x, y});
  return Real<decltype(LineTo)>(kGdi, "LineTo")(dc, x, y);
}

BOOL WINAPI WatchedExtTextOutA(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT length,
                               const INT* widths) {
  // Only the reference point and the rectangle count; how far the text itself reaches is not
  // measured.
  Note({x, y});
  Note(rect);
  return Real<decltype(ExtTextOutA)>(kGdi, "ExtTextOutA")(dc, x, y, options, rect, text, length, widths);
}

BOOL WINAPI WatchedTextOutA(HDC dc, int x, int y, LPCSTR text, int length) {
  Note({x, y});
  return Real<decltype(TextOutA)>(kGdi, "TextOutA")(dc, x, y, text, length);
}

HRGN WINAPI WatchedCreateRectRgn(int left, int top, int right, int bottom) {
  Note({left, top, right, bottom});
  return Real<decltype(CreateRectRgn)>(kGdi, "CreateRectRgn")(left, top, right, bottom);
}

HRGN WINAPI WatchedCreateRectRgnIndirect(const RECT* rect) {
  Note(rect);
  return Real<decltype(CreateRectRgnIndirect)>(kGdi, "CreateRectRgnIndirect")(rect);
}

HRGN WINAPI WatchedCreatePolygonRgn(const POINT* points, int count, int mode) {
  Note(points, count);
  return Real<decltype(CreatePolygonRgn)>(kGdi, "CreatePolygonRgn")(points, count, mode);
}

HRGN WINAPI WatchedCreateEllipticRgnIndirect(const RECT* rect) {
  Note(rect);
  return Real<decltype(CreateEllipticRgnIndirect)>(kGdi, "CreateEllipticRgnIndirect")(rect);
}

int WINAPI WatchedStretchDIBits(HDC dc, int x, int y, int width, int height, int source_x, int source_y,
                                int source_width, int source_height, const void* bits, const BITMAPINFO* info,
                                UINT usage, DWORD operation) {
  // Only the destination is noted, as the source values are positions within the bitmap.
  Note({x, y, x + width, y + height});
  return Real<decltype(StretchDIBits)>(kGdi, "StretchDIBits")(dc, x, y, width, height, source_x, source_y, source_width,
                                                              source_height, bits, info, usage, operation);
}

}  // namespace

GdiCoordinateWatch::GdiCoordinateWatch(HMODULE module) {
  farthest_seen = 0;
  // `auto*` keeps the replacement's function type, from which ImportPatch's constructor template
  // deduces its own.
  const auto watch = [&](const char* name, auto* replacement) {
    try {
      patches_.push_back(std::make_unique<ImportPatch>(module, name, replacement));
    } catch (const std::runtime_error&) {
      // What the module does not call needs no watching.
    }
  };
  watch(kRectangle, WatchedEdges<kRectangle, BOOL>);
  watch(kEllipse, WatchedEdges<kEllipse, BOOL>);
  watch(kIntersectClipRect, WatchedEdges<kIntersectClipRect, int>);
  watch(kExcludeClipRect, WatchedEdges<kExcludeClipRect, int>);
  watch(kPolygon, WatchedPoints<kPolygon>);
  watch(kPolyline, WatchedPoints<kPolyline>);
  watch(kRectVisible, WatchedRect<kGdi, kRectVisible, BOOL, HDC>);
  // FillRect and FrameRect are exported by user32, unlike the others here, so their real versions
  // must be looked up there.
  watch(kFillRect, WatchedRect<kUser, kFillRect, int, HDC, HBRUSH>);
  watch(kFrameRect, WatchedRect<kUser, kFrameRect, int, HDC, HBRUSH>);
  watch("RoundRect", WatchedRoundRect);
  watch("PatBlt", WatchedPatBlt);
  watch("MoveToEx", WatchedMoveToEx);
  watch("LineTo", WatchedLineTo);
  watch("ExtTextOutA", WatchedExtTextOutA);
  watch("TextOutA", WatchedTextOutA);
  watch("CreateRectRgn", WatchedCreateRectRgn);
  watch("CreateRectRgnIndirect", WatchedCreateRectRgnIndirect);
  watch("CreatePolygonRgn", WatchedCreatePolygonRgn);
  watch("CreateEllipticRgnIndirect", WatchedCreateEllipticRgnIndirect);
  watch("StretchDIBits", WatchedStretchDIBits);
}

// Defined here because the header only declares ImportPatch, and deleting the patches needs the
// complete type.
GdiCoordinateWatch::~GdiCoordinateWatch() = default;

// Reading does not reset the maximum; only the start of another watch does.
int GdiCoordinateWatch::farthest() const { return farthest_seen; }
