#include "model/objects/core/tracker_handles.h"

#include "framework/base/module.h"
#include "framework/windows/system_cursor.h"
#include "resources/objects_ids.h"

namespace {

// How far along the top and down the side each handle lies, in halves, in the order of `kHandles`.
constexpr POINT kHandlePlaces[] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {1, 0}, {2, 1}, {1, 2}, {0, 1}};

HCURSOR LoadOwnCursor(int id) { return LoadCursor(AfxGetInstanceHandle(), MAKEINTRESOURCE(id)); }

}  // namespace

CRect PlaceHandle(const CRect& tracked, TrackerHit handle) {
  const CRect outer = tracked.Normalized().Inflated(kHandleSize, kHandleSize);
  const POINT place = kHandlePlaces[static_cast<int>(handle)];
  const CPoint corner(outer.left + place.x * (outer.Width() - kHandleSize) / 2,
                      outer.top + place.y * (outer.Height() - kHandleSize) / 2);
  return {corner, CSize(kHandleSize, kHandleSize)};
}

HCURSOR LoadTrackerCursor(TrackerHit hit) {
  switch (hit) {
    case TrackerHit::TopLeft:
    case TrackerHit::BottomRight:
      return LoadOwnCursor(IDC_TRACK_FALLING);
    case TrackerHit::TopRight:
    case TrackerHit::BottomLeft:
      return LoadOwnCursor(IDC_TRACK_RISING);
    case TrackerHit::Top:
    case TrackerHit::Bottom:
      return LoadOwnCursor(IDC_TRACK_VERTICAL);
    case TrackerHit::Left:
    case TrackerHit::Right:
      return LoadOwnCursor(IDC_TRACK_HORIZONTAL);
    case TrackerHit::Middle:
      return SystemCursor(IDC_SIZEALL);
    case TrackerHit::Move:
      return LoadOwnCursor(IDC_TRACK_MOVE);
    default:
      return SystemCursor(IDC_NO);
  }
}

CSize GetSystemMinTrackSize() {
  constexpr int kDefaultBorderWidth = 4;
  static const int side = 2 * GetProfileInt("windows", "oleinplaceborderwidth", kDefaultBorderWidth);
  return {side, side};
}
