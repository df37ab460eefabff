/*
 * Passes the requests of an open editor on to the form view, the filler or the help system. The
 * editor may outlast the view, so the watched view_ is tested before it is used. It guards the
 * plain pointer filler_ as well, which GetFiller hands out only while the view exists. object_ is
 * a plain reference, so the object has to outlive this target.
 */
#include "filling/views/field_tip_target.h"

#include "filling/views/base_view.h"
#include "framework/documents/application.h"
#include "model/objects/field/field.h"
#include "model/objects/field/field_filler.h"
#include "model/objects/tables/cell.h"

CFieldTipTarget::CFieldTipTarget(FBASEVIEW& view, FieldFiller* filler, FORMOBJ& object)
    : view_(&view), filler_(filler), object_(object) {}

FieldFiller* CFieldTipTarget::GetFiller() const { return view_ ? filler_ : nullptr; }

// Moving up or down applies to table cells; for other objects the result is null and the key does
// nothing.
FieldFiller* CFieldTipTarget::GetFillerOfCell() const {
  return dynamic_cast<const FCELL*>(&object_) ? GetFiller() : nullptr;
}

void CFieldTipTarget::OnTabKey(bool backwards) {
  if (FieldFiller* filler = GetFiller()) filler->MoveToNextField(backwards);
}

void CFieldTipTarget::MoveToCellAbove() {
  if (FieldFiller* filler = GetFillerOfCell()) filler->MoveToCellAbove();
}

void CFieldTipTarget::MoveToCellBelow() {
  if (FieldFiller* filler = GetFillerOfCell()) filler->MoveToCellBelow();
}

void CFieldTipTarget::OnPageKeyUp(UINT key, UINT repeat, UINT flags) {
  if (view_) view_->OnKeyUp(LOBYTE(key), repeat, flags);
}

void CFieldTipTarget::OnHelp(HWND editor, const CRect& screen_rect) {
  auto* field = dynamic_cast<FFIELD*>(&object_);
  // The field's own help comes first, and the application's contents page is the fallback.
  if (field && field->ShowHelp(editor, screen_rect)) return;
  if (CWinApp* application = AfxGetApp()) application->WinHelp(0, HELP_CONTENTS);
}

void CFieldTipTarget::OnCharFormatChanged(const CHARFORMAT& format) {
  if (view_) view_->SetCurrentCharFormat(format);
}

void CFieldTipTarget::OnCharFormatRefresh(const CHARFORMAT& format) {
  // The first call stores the format; the second shows it again with force set.
  OnCharFormatChanged(format);
  if (view_) view_->ShowCharFormat(true);
}

void CFieldTipTarget::SetEditRect(const CRect& screen_rect) {
  // PaintBackground and OnDraw use the pending rectangle in client coordinates, hence the
  // conversion.
  if (view_) view_->SetPendingRect(view_->ScreenToClient(screen_rect));
}

bool CFieldTipTarget::ScrollPointIntoView(int dx, int dy) {
  return view_ && view_->ScrollPointIntoView(dx, dy, object_.GetPage());
}

void CFieldTipTarget::ScrollObjectIntoView() {
  if (view_) view_->ScrollObjectIntoView(object_);
}
