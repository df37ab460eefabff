// What an object asks of the view that shows it: redrawing, and the mouse.

#include "framework/base/scope.h"
#include "framework/windows/system_cursor.h"
#include "model/document/form_document.h"
#include "model/drawing/draw_context.h"
#include "model/objects/core/form_object.h"
#include "model/objects/core/object_view.h"

// A null view is ignored. If the context can't be prepared, this view isn't invalidated but the
// others are still told.
void FORMOBJ::Invalidate(ObjectView* view) {
  if (!view) return;
  if (DRAWCONTEXT context(view->hwnd(), view->GetSharedDC()); view->PrepareDrawContextDefault(context)) {
    // A turned object invalidates its polygon instead of an upright rectangle. Both ways include
    // the handles, so their marks are repainted as well.
    if (angle_) {
      InvalidateRgn(view->hwnd(), GetRegion(context, true), TRUE);
    } else {
      view->InvalidateRect(GetInvalidRect(context, true));
    }
  }
  UpdateOtherViews(*view);
}

void FORMOBJ::UpdateOtherViews(ObjectView& view) {
  // Each of them comes back here, and one in another frame is active too.
  if (!view.IsActive() || updating_views_) return;
  // The flag breaks the recursion through Invalidate and is restored when the scope ends.
  const ScopedValue updating(updating_views_, true);
  view.GetFormDocument()->UpdateAllViews(&view, 0, this);
}

CPoint FORMOBJ::GetMousePosition(ObjectView& view) {
  CPoint position;
  GetCursorPos(&position);
  return view.DeviceToFormPoint(view.ScreenToClient(position));
}

// Hits count only in the client area. The tracker is tested with a point in form coordinates,
// whereas IsUnderMouse passes client pixels to HitTest.
TrackerHit FORMOBJ::HitTestMouse(ObjectView& view, UINT hit_test) const {
  if (hit_test != HTCLIENT) return TrackerHit::Nothing;
  const CPoint position = GetMousePosition(view);
  DRAWCONTEXT context(view.hwnd(), view.GetSharedDC());
  return view.PrepareDrawContextDefault(context) ? HitTestTracker(context, position) : TrackerHit::Nothing;
}

bool FORMOBJ::IsUnderMouse(ObjectView& view) const {
  CPoint position;
  GetCursorPos(&position);
  DRAWCONTEXT context(view.hwnd(), view.GetSharedDC());
  return view.PrepareDrawContextDefault(context) && HitTest(context, view.ScreenToClient(position));
}

// False leaves the cursor as it was. Over the body the cursor is chosen without regard to the
// angle; over a handle SetCursorForHandle replaces the arrows by a cross on a turned object.
bool FORMOBJ::SetCursor(ObjectView& view, UINT hit_test) const {
  const TrackerHit hit = HitTestMouse(view, hit_test);
  if (hit == TrackerHit::Nothing) return false;
  if (hit == TrackerHit::Middle) {
    SetHandleCursor(hit);
  } else {
    SetCursorForHandle(hit);
  }
  return true;
}

// Takes the same hit test as SetCursor, but shows the arrow for the body and the handles alike.
bool FORMOBJ::SetArrowCursor(ObjectView& view, UINT hit_test) const {
  if (HitTestMouse(view, hit_test) == TrackerHit::Nothing) return false;
  ::SetCursor(SystemCursor(IDC_ARROW));
  return true;
}
