// Drawing a field, and having it drawn again.

#include <algorithm>
#include <cstdlib>

#include "fielddata/drawing/drop_down_button.h"
#include "fielddata/types/check_type.h"
#include "model/drawing/draw_context.h"
#include "model/objects/core/object_view.h"
#include "model/objects/field/field.h"

bool FFIELD::Draw(DRAWCONTEXT& context) {
  // The shadow must be redrawn when only it was uncovered.
  const CSize shadow = GetCastShadow().GetOffset();
  const int reach = std::max(std::abs(shadow.cx), std::abs(shadow.cy));
  if (IsHidden() || !context.IsVisible(GetLineRect(context), reach)) return true;

  CRect value_rect = GetValueRect(context);
  // A check box wears the frame and the fill on its box.
  if (!context.print_filter && !IsCheckBox()) {
    DrawBox(context);
    if (list_values_) {
      const CRect button = GetDropButtonRect(context);
      DrawDropDownButton(context.GetDC(), context.PageToLogical(button));
      value_rect.right -= button.Width();
    }
  }
  if (data_type_ && (!context.database_mode || IsCheckBox())) data_type_->DrawValue(context, value_rect, *this);
  if (!context.print_filter) DrawTracker(context);
  return true;
}

void FFIELD::Invalidate(ObjectView* view) {
  if (!view || IsHidden()) return;
  FilledObject::Invalidate(view);

  // The first line of a label is drawn even when the field is too low for it.
  const auto* box = dynamic_cast<const CHECK_DATATYPE*>(data_type_.get());
  if (!box) return;
  if (DRAWCONTEXT context(view->hwnd(), view->GetSharedDC()); view->PrepareDrawContextDefault(context)) {
    view->InvalidateRect(context.PageToDevice(box->GetControlRect(context, *this)));
  }
}

void FFIELD::RedrawValue(ObjectView& view) {
  if (IsCheckBox()) Invalidate(&view);
}

void FFIELD::InvalidateValue(ObjectView* view) {
  if (!view || IsHidden()) return;
  if (data_type_ && GetPage() == view->GetCurrentPage()) {
    if (DRAWCONTEXT context(view->hwnd(), view->GetSharedDC()); view->PrepareDrawContextDefault(context)) {
      data_type_->InvalidateValue(context, *view, *this);
    }
  }
  UpdateOtherViews(*view);
}
