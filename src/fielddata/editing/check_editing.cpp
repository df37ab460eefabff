// Filling in a check box, and editing its label.

#include <utility>

#include "fielddata/editing/check_window.h"
#include "fielddata/editing/value_editor.h"
#include "fielddata/types/check_type.h"
#include "model/document/formula_bridge.h"
#include "model/objects/core/object_view.h"
#include "model/objects/field/field.h"

namespace {

constexpr int kScrollMargin = 24;  // Pixels.

// How far to scroll, in pixels, so that the box's end of a field that is partly in sight shows whole.
CSize DistanceToReveal(const CRect& field, bool box_on_right, const CRect& client) {
  // The box is taken as a square as high as the field, at the end where the box lies.
  const CRect box(CPoint(box_on_right ? field.right - field.Height() : field.left, field.top),
                  CSize(field.Height(), field.Height()));
  CSize distance;
  // A field counts as partly in sight when its top left or bottom right corner shows. With neither
  // in view, nothing scrolls.
  if (!client.PtInRect(field.TopLeft()) && !client.PtInRect(field.BottomRight())) return distance;

  if (box.left < client.left) distance.cx = box.left - client.left - kScrollMargin;
  // A box ending at 810 in a client area 800 wide scrolls by 34: the 10 hidden pixels and the
  // margin.
  if (box.right > client.right) distance.cx = box.right - client.right + kScrollMargin;
  if (box.bottom > client.bottom) distance.cy = box.bottom - client.bottom + kScrollMargin;
  // Tested after the bottom, so that the top wins when the box is higher than the client area.
  if (box.top < client.top) distance.cy = box.top - client.top - kScrollMargin;
  return distance;
}

}  // namespace

void CHECK_DATATYPE::CreateEditor(const EditorRequest& request) {
  const DRAWCONTEXT& context = request.context;
  const CRect rect = context.PageToDevice(request.rect);
  auto window =
      std::make_unique<CHECKEDITWND>(request.view.MakeEditorOwner(request.field), request.view, request.field);
  if (!window->Create(rect)) return;
  // Stored before the focus moves, since FocusEditor works on this member and the redraw on
  // gaining focus needs it to show the outline.
  check_window_ = std::move(window);
  FocusEditor();

  const CSize pixels = DistanceToReveal(rect, IsBoxOnRight(), request.view.GetClientRect());
  if (pixels == CSize()) return;
  const CSize twips = context.DeviceToLogicalExtent(pixels);
  request.view.ScrollPointIntoView(twips.cx, twips.cy, request.field.GetPage());
}

bool CHECK_DATATYPE::DestroyEditor(ObjectView& view, LeaveMode) {
  // Asked before the window goes, because destroying it takes the focus away. The view gets the
  // focus just when this window had it.
  const bool had_focus = check_window_ && GetFocus() == check_window_->hwnd();
  // The member is emptied before the window is destroyed, so a redraw in between draws no outline.
  // The leave mode plays no part, as ToggleValue has already stored each change.
  if (const std::unique_ptr<CWnd> window = std::move(check_window_)) window->DestroyWindow();
  if (had_focus) view.SetFocus();
  return true;
}

void CHECK_DATATYPE::MoveTextEditor(const DRAWCONTEXT& context, const FFIELD& field) {
  if (check_window_) check_window_->MoveWindow(context.PageToDevice(field.GetValueRect(context)));
  if (editor_) editor_->Move(context, field, GetLabelRect(context, field));
}

void CHECK_DATATYPE::ShowEditor(bool show) {
  if (check_window_) check_window_->ShowWindow(show ? SW_SHOW : SW_HIDE);
  DATATYPE::ShowEditor(show);
}

void CHECK_DATATYPE::FocusEditor() {
  if (check_window_) check_window_->SetFocus();
}

void CHECK_DATATYPE::ToggleValue(ObjectView& view, FFIELD& field) {
  // A checked box of an exclusive group cannot be cleared by hand; checking a sibling does that.
  if (IsExclusive() && checked_) return;
  checked_ = !checked_;
  MarkChanged();
  if (IsExclusive()) field.UncheckGroupSiblings(&view, true);
  field.InvalidateValue(&view);
  // Formulas run last, when the siblings are unchecked and the group has its final state.
  view.GetFormulas().Calculate(field.GetFieldId());
}

bool CHECK_DATATYPE::OpenEditor(ObjectView& view, FFIELD& field, CPoint device_point) {
  DRAWCONTEXT context(view.hwnd(), view.GetSharedDC());
  if (!view.PrepareDrawContextDefault(context)) return false;
  const CRect label = GetLabelRect(context, field);
  // A click outside the label opens nothing, and the caller learns so from the result.
  if (!context.PageToDevice(label).PtInRect(device_point)) return false;
  OpenTextEditor({.view = view, .field = field, .context = context, .rect = label});
  return true;
}

void CHECK_DATATYPE::OpenTextEditor(const EditorRequest& request) {
  editor_ = ValueEditor::Open(request, GetLabel(), *this);
}

void CHECK_DATATYPE::CloseTextEditor(bool take_text) {
  // The text has to be taken before the reset, which destroys the editor that holds it.
  if (editor_ && take_text) TakeEditorText();
  editor_.reset();
}

// Needs an open editor; CloseTextEditor checks for one first.
void CHECK_DATATYPE::TakeEditorText() { SetLabel(editor_->GetText()); }
