#include "filling/views/field_tip_target.h"

#include "filling/views/fill_view.h"
#include "framework/documents/application.h"
#include "model/objects/field/field.h"
#include "model/objects/tables/cell.h"

CFieldTipTarget::CFieldTipTarget(FBASEVIEW& view, FORMOBJ& object) : view_(&view), object_(object) {}

FFILLVIEW* CFieldTipTarget::GetFillView() const { return dynamic_cast<FFILLVIEW*>(view_.get()); }

FFILLVIEW* CFieldTipTarget::GetFillViewOfCell() const {
  return dynamic_cast<const FCELL*>(&object_) ? GetFillView() : nullptr;
}

void CFieldTipTarget::OnTabKey(bool backwards) {
  if (FFILLVIEW* view = GetFillView()) view->MoveToNextField(backwards);
}

void CFieldTipTarget::MoveToCellAbove() {
  if (FFILLVIEW* view = GetFillViewOfCell()) view->MoveToCellAbove();
}

void CFieldTipTarget::MoveToCellBelow() {
  if (FFILLVIEW* view = GetFillViewOfCell()) view->MoveToCellBelow();
}

void CFieldTipTarget::OnPageKeyUp(UINT key, UINT repeat, UINT flags) {
  if (view_) view_->OnKeyUp(LOBYTE(key), repeat, flags);
}

void CFieldTipTarget::OnHelp(HWND editor, const CRect& screen_rect) {
  auto* field = dynamic_cast<FFIELD*>(&object_);
  if (field && field->ShowHelp(editor, screen_rect)) return;
  if (CWinApp* application = AfxGetApp()) application->WinHelp(0, HELP_CONTENTS);
}

void CFieldTipTarget::OnCharFormatChanged(const CHARFORMAT& format) {
  if (view_) view_->SetCurrentCharFormat(format);
}

void CFieldTipTarget::OnCharFormatRefresh(const CHARFORMAT& format) {
  OnCharFormatChanged(format);
  if (view_) view_->ShowCharFormat(true);
}

void CFieldTipTarget::SetEditRect(const CRect& screen_rect) {
  if (view_) view_->SetPendingRect(view_->ScreenToClient(screen_rect));
}

bool CFieldTipTarget::ScrollPointIntoView(int dx, int dy) {
  return view_ && view_->ScrollPointIntoView(dx, dy, object_.GetPage());
}

void CFieldTipTarget::ScrollObjectIntoView() {
  if (view_) view_->ScrollObjectIntoView(object_);
}
