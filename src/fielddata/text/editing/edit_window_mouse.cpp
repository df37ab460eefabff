/*
 * Turns mouse messages into caret moves and selections in the text engine. A press places the
 * caret, takes the capture and sets mouse_selecting_; while that is set, moves extend the
 * selection, and losing the capture clears it. Points go from pixels to twips before the engine
 * sees them.
 */
#include "fielddata/text/editing/caret_scrolling.h"
#include "fielddata/text/editing/edit_window.h"
#include "fielddata/text/editing/editor_dc.h"
#include "fielddata/text/editing/text_engine.h"
#include "fielddata/text/editing/tip_target.h"

void TEXTEDITWND::OnLButtonDown(UINT, CPoint point) {
  if (!AcceptsInput()) return;
  {
    const EditorDC dc = GetDrawTarget();
    engine_->PlaceCaretAtPoint(dc.target(), dc.DPtoLP(point));
  }
  Refresh();
  SetCapture(hwnd());
  mouse_selecting_ = true;
}

void TEXTEDITWND::OnLButtonDblClk(UINT keys, CPoint point) {
  if (!AcceptsInput()) return;
  // The press must come first: placing the caret resets the snapped word, which SelectWord then
  // sets for the drag that follows.
  OnLButtonDown(keys, point);
  engine_->SelectWord();
  Refresh();
}

void TEXTEDITWND::OnMouseMove(UINT, CPoint point) {
  if (!mouse_selecting_ || !AcceptsInput()) return;
  CSize distance;
  {
    const EditorDC dc = GetDrawTarget();
    const CPoint pointer = dc.DPtoLP(point);
    engine_->ExtendSelection(engine_->PositionAtPoint(dc.target(), pointer));
    CRect visible;
    if (GetClipBox(dc, &visible) == SIMPLEREGION) {
      distance = ScrollForDrag(pointer, engine_->GetLayout().GetBox(), visible, dc.GetPixelSize().cy);
    }
  }
  Refresh();
  owner_.OnCharFormatChanged(engine_->GetFormatAt(engine_->GetCaret()));
  if (distance != CSize()) owner_.ScrollCaretIntoView(distance.cx, distance.cy);
}

void TEXTEDITWND::OnLButtonUp(UINT, CPoint) {
  // Releasing the capture brings OnCaptureChanged, which ends the selecting even when input is no
  // longer accepted.
  if (GetCapture() == hwnd()) ReleaseCapture();
  if (!AcceptsInput()) return;
  if (!engine_->HasSelection()) owner_.OnCharFormatChanged(engine_->GetFormat());
  SetFocus();
}

void TEXTEDITWND::OnCaptureChanged(HWND) { mouse_selecting_ = false; }
