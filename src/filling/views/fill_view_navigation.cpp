// How the current field changes: by a click, by Tab and the arrow keys, and around the press of a button.
//
// The current field is null while an enter or exit event runs; an event that makes another field current wins. Leaving
// a field may show a message, during which the host may close the view and the form with it.

#include "fielddata/types/data_type.h"
#include "filling/actions/action_run.h"
#include "filling/document/fill_document.h"
#include "filling/views/fill_view.h"
#include "model/document/filling_order.h"
#include "model/document/formula_bridge.h"
#include "model/objects/buttons/action_button.h"
#include "model/objects/core/object_list.h"
#include "model/objects/field/field.h"

namespace {

// The first field that can take input among `places` places, going round from `start`. An empty place ends the search.
FFIELD* FindEditable(const FILLORDER& order, int start, int step, int places) {
  for (int i = 0; i < places; ++i) {
    FFIELD* field = order.GetAt((start + i * step + order.GetCount()) % order.GetCount());
    if (!field || field->CanEdit()) return field;
  }
  return nullptr;
}

FFIELD* FindNeighbour(const FILLORDER& order, const FFIELD& field, bool backwards) {
  const int step = backwards ? -1 : 1;
  if (!order.Contains(&field)) return FindEditable(order, backwards ? order.GetCount() - 1 : 0, step, order.GetCount());
  return FindEditable(order, order.IndexOf(&field) + step, step, order.GetCount() - 1);
}

}  // namespace

FFIELD* FFILLVIEW::GetCurrentField() const { return current_field_; }

void FFILLVIEW::SetCurrentFieldPtr(FFIELD* field) { current_field_ = field; }

CWnd* FFILLVIEW::GetCurrentEditorWindow() const { return current_field_ ? current_field_->GetEditorWindow() : nullptr; }

void FFILLVIEW::SetCurrentField(FFIELD* field) {
  EnableWindow();
  current_field_ = nullptr;
  if (!field || !hwnd()) return;
  field->FireEnter(GetFillDocument()->GetScriptHost());
  if (current_field_) return;

  current_field_ = field;
  ShowFormatOf(*field);
  ShowCurrentField();
  OpenEditor(*field);
}

std::optional<EditorSnapshot> FFILLVIEW::TakeTyping() const {
  const DATATYPE* type = current_field_ ? current_field_->GetDataType() : nullptr;
  return type ? type->TakeTyping() : std::nullopt;
}

void FFILLVIEW::ReturnToField(FFIELD* field, const std::optional<EditorSnapshot>& typed) {
  SetCurrentField(field);
  if (field) ResumeTyping(*field, typed);
}

// Only while the field's editor is the one that has just been opened on it: its enter event may have moved elsewhere.
void FFILLVIEW::ResumeTyping(FFIELD& field, const std::optional<EditorSnapshot>& typed) {
  DATATYPE* type = field.GetDataType();
  if (typed && type && current_field_ == &field && hwnd()) type->ResumeTyping(*typed);
}

void FFILLVIEW::ShowFormatOf(const FFIELD& field) {
  if (const std::optional<CHARFORMAT> format = field.GetCharFormat()) SetCurrentCharFormat(*format);
  ShowCharFormat(true);
}

void FFILLVIEW::OpenEditor(FFIELD& field, std::optional<CPoint> click) {
  field.BeginEdit(*this, click, click.has_value());
  if (!hwnd()) return;
  UpdateFormatToolbar();
  UpdateTipText();
}

void FFILLVIEW::ShowCurrentField() {
  if (current_field_) ScrollObjectIntoView(*current_field_);
}

bool FFILLVIEW::Leave(LeaveMode mode, ExitEvent event) {
  const Watched<FFIELD> field = current_field_;
  if (field) {
    SetPendingRect({});  // Where the editor was must be painted afresh.
    if (!field->LeaveField(*this, mode) || !field || !hwnd()) return false;
  }
  current_field_ = nullptr;
  EnableFormatting(false);
  if (field && event != ExitEvent::None) field->FireExit(GetFillDocument()->GetScriptHost(), event == ExitEvent::ByTab);
  return true;
}

LeaveResult FFILLVIEW::LeaveCurrentField(LeaveMode mode) {
  if (!current_field_) return {};
  if (!Leave(mode, ExitEvent::Plain)) return {.accepted = false};
  return {.field = std::exchange(current_field_, nullptr), .view = this};
}

void FFILLVIEW::MoveTo(FFIELD* target, ExitEvent event) {
  if (!target || !target->CanEdit() || GetFormDocument()->GetFillOrderCount() == 1) return;
  FFIELD* left = current_field_;
  if (!Leave(LeaveMode::WithMessages, event) || current_field_) return;
  SetCurrentField(target->CanEdit() ? target : left);  // The recalculation may have changed that.
}

void FFILLVIEW::MoveToNextField(bool backwards) {
  if (!current_field_) return;
  MoveTo(FindNeighbour(GetFormDocument()->GetFormModel().GetFillOrder(), *current_field_, backwards), ExitEvent::ByTab);
}

void FFILLVIEW::MoveToCellAbove() {
  if (current_field_) MoveTo(current_field_->GetCellAbove(), ExitEvent::Plain);
}

void FFILLVIEW::MoveToCellBelow() {
  if (current_field_) MoveTo(current_field_->GetCellBelow(), ExitEvent::Plain);
}

void FFILLVIEW::OnKeyDown(UINT key, UINT repeat, UINT flags) {
  if (key == VK_TAB) return MoveToNextField(GetKeyState(VK_SHIFT) < 0);
  FBASEVIEW::OnKeyDown(key, repeat, flags);
}

void FFILLVIEW::ActivateFirstField(ModifiedFlags modified_flags) {
  const FDOCUMENT* document = GetFormDocument();
  if (!document || !hwnd()) return;
  if (document->IsInPlaceActive()) NormalizeZoom();
  if (current_field_) return;
  EnableWindow();
  if (document->GetFieldFiller() != this) return;

  SetFocus();
  InvalidateDatabaseLabel();
  current_field_ = nullptr;
  const FORMMODEL& model = document->GetFormModel();
  model.GetFormulas().Calculate(0);
  const FILLORDER& order = model.GetFillOrder();
  if (modified_flags == ModifiedFlags::Clear) {
    for (const FFIELD* field : order) {
      if (field && field->GetDataType()) field->GetDataType()->SetDirty(false);
    }
  }

  FFIELD* first = FindEditable(order, 0, 1, order.GetCount());
  if (!first) return;
  InvalidateRect(FormToDeviceRect(first->GetBounds()));
  UpdateWindow();
  SetCurrentField(first);
}

void FFILLVIEW::OnLButtonDown(UINT, CPoint point) {
  FILLDOCUMENT* document = GetFillDocument();
  DRAWCONTEXT context(hwnd(), GetSharedDC());
  if (!document || !PrepareDrawContextDefault(context) || !context.IsPointOnPage(point - GetViewportOrigin())) return;

  const FORMMODEL& model = document->GetFormModel();
  FORMOBJ* object = model.GetObjects().ObjectAtPoint(context, GetCurrentPage(), point, false);
  if (auto* button = dynamic_cast<FBUTTON*>(object)) {
    PressButton(*button, *document, context);
  } else if (auto* field = dynamic_cast<FFIELD*>(object)) {
    if (document->InDatabaseMode()) return;
    if (model.GetFillOrder().Contains(field)) EnterByClick(*field, point);
  }
  Default();
}

void FFILLVIEW::EnterByClick(FFIELD& clicked, CPoint point) {
  const CPoint page_point = DeviceToFormPoint(point);
  if (!Leave(LeaveMode::WithMessages, ExitEvent::Plain)) return;
  if (!current_field_) current_field_ = &clicked;
  FFIELD& field = *current_field_;
  ShowFormatOf(field);
  if (field.GetRect() != field.GetBounds()) ShowCurrentField();  // Its list needs room to drop down.

  // What the user has pointed at stays current, whatever the event does.
  current_field_ = nullptr;
  field.FireEnter(GetFillDocument()->GetScriptHost());
  current_field_ = &field;
  OpenEditor(field, page_point);
}

void FFILLVIEW::PressButton(FBUTTON& button, FILLDOCUMENT& document, DRAWCONTEXT& context) {
  const Watched<FBUTTON> still_there(&button);
  const Watched<FFIELD> interrupted = current_field_;
  const std::optional<EditorSnapshot> typed = TakeTyping();
  if (Leave(LeaveMode::WithMessages, ExitEvent::None)) {
    if (button.GetType() == ObjectType::EncryptButton && !document.ValidateFields(true, true)) return;
    bool keep_field = true;
    auto* action_button = dynamic_cast<FActionButton*>(&button);  // Pressing another button runs nothing.
    const bool ran = hwnd() && button.TrackPress(*this, context) && action_button &&
                     RunActionButton(*action_button, document, keep_field);
    if (ran && keep_field && hwnd() && interrupted && !current_field_) {
      current_field_ = interrupted;
      OpenEditor(*interrupted);
      ResumeTyping(*interrupted, typed);
    }
  }
  if (still_there && hwnd()) button.FireClick(document.GetScriptHost());
}
