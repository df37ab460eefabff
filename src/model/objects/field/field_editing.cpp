// Filling in a field: opening and leaving its editor, and what follows from a change.

#include "fielddata/editing/value_editor.h"
#include "fielddata/text/editing/edit_window.h"
#include "fielddata/types/check_type.h"
#include "framework/windows/message_box.h"
#include "framework/windows/system_cursor.h"
#include "model/document/form_document.h"
#include "model/document/formula_bridge.h"
#include "model/objects/core/object_view.h"
#include "model/objects/field/field.h"
#include "model/objects/field/field_filler.h"
#include "model/objects/field/field_values.h"
#include "model/objects/field/help_popup.h"
#include "resources/fields_ids.h"

namespace {

// What `GetEditorState` answers when it has found a word.
constexpr uint8_t kWordFound = 0;

CHECK_DATATYPE* CheckBoxOf(const FFIELD& field) { return dynamic_cast<CHECK_DATATYPE*>(field.GetDataType()); }

void* ScriptHostOf(const ObjectView* view) {
  const FDOCUMENT* document = view ? view->GetFormDocument() : nullptr;
  return document ? document->GetScriptHost() : nullptr;
}

}  // namespace

bool FFIELD::CanEdit() const {
  return data_type_ && !IsNoInput() && !locked_ && !IsHidden() && !data_type_->IsReadOnly();
}

void FFIELD::BeginEdit(ObjectView& view, std::optional<CPoint> click, bool toggle) {
  if (!CanEdit() || data_type_->IsEditBlocked()) {
    SetState(SelectionState::Selected);
    Invalidate(&view);
    view.SetFocus();
    return;
  }
  if (GetTextEditor()) return;

  DRAWCONTEXT context(view.hwnd(), view.GetSharedDC());
  if (!view.PrepareDrawContextDefault(context)) return;
  data_type_->CreateEditor(
      {.view = view, .field = *this, .context = context, .rect = GetValueRect(context), .click = click});
  view.EnableFormatting(data_type_->IsMultiLine());
  if (ValueEditor* editor = GetTextEditor(); editor && list_values_) OfferList(*editor, context);
  if (toggle) ToggleValue(view);
}

void FFIELD::OfferList(ValueEditor& editor, const DRAWCONTEXT& context) const {
  const CRect bounds = GetBounds();
  const CRect list(CPoint(bounds.left, GetLineRect(context).bottom), CSize(bounds.Width(), GetListHeight()));
  const CPoint origin = GetValueRect(context).TopLeft();
  editor.ref().SetOptions({.list_rect = list - origin,
                           .button_rect = GetDropButtonRect(context) - origin,
                           .list_only = list_values_->IsListOnly(),
                           .fill_list = [this](HWND list_box) { list_values_->FillListBox(list_box); }});
}

bool FFIELD::LeaveField(ObjectView& view, LeaveMode mode) {
  if (!CanEdit() || data_type_->IsEditBlocked()) {
    if (data_type_) data_type_->DestroyEditor(view, LeaveMode::Abandon);  // It may have been locked meanwhile.
    Invalidate(&view);
    SetState(SelectionState::Unselected);
    return true;
  }

  // A check box has done everything at the moment of the click.
  const bool takes_text = GetTextEditor() && !IsCheckBox() && mode != LeaveMode::Abandon;
  if (!data_type_->DestroyEditor(view, mode)) return false;
  Invalidate(&view);
  return !takes_text || !data_type_->WasChangedInEdit() || AcceptChange(view);
}

// The script hears of the change while no field is current, so that it can make another one current.
bool FFIELD::AcceptChange(ObjectView& view) {
  FieldFiller* fill_view = view.GetFieldFiller();
  if (fill_view) fill_view->SetCurrentField(nullptr);
  const bool accepted = FireChange(ScriptHostOf(&view));
  if (fill_view && (accepted || !fill_view->GetCurrentField())) fill_view->SetCurrentFieldPtr(this);

  if (accepted) {
    view.GetFormulas().Calculate(id_);
    view.UpdateWindow();
  } else {
    BeginEdit(view);
    data_type_->SetChangedInEdit();
  }
  return accepted;
}

bool FFIELD::Validate(FieldFiller* view, bool show_message, bool make_current) {
  if (!CanEdit()) return true;
  Verdict verdict = data_type_->CheckValue();
  if (verdict && IsRequired() && data_type_->IsEmpty()) verdict = Verdict::Refuse(IDS_FIELD_REQUIRED);
  if (verdict) return true;

  if (view) view->BecomeActiveView();
  if (view && make_current) view->SetCurrentField(this);
  if (show_message) ShowMessage(verdict.message);
  return false;
}

void FFIELD::ToggleValue(ObjectView& view) {
  if (CHECK_DATATYPE* box = CheckBoxOf(*this)) box->ToggleValue(view, *this);
}

void FFIELD::UncheckGroupSiblings(ObjectView* view, bool mark_formulas) {
  FireChange(ScriptHostOf(view));
  const CHECK_DATATYPE* own_box = CheckBoxOf(*this);
  if (!own_box || !own_box->IsExclusive()) return;

  FORMOBJ* first = this;
  while (first->GetPrev()) first = first->GetPrev();
  for (FORMOBJ* object = first; object; object = object->GetNext()) {
    auto* sibling = dynamic_cast<FFIELD*>(object);
    CHECK_DATATYPE* box = sibling ? CheckBoxOf(*sibling) : nullptr;
    if (!box || box == own_box || !box->IsChecked()) continue;
    box->SetChecked(false);
    box->SetDirty(true);
    sibling->InvalidateValue(view);
    if (view && mark_formulas) view->GetFormulas().SetFieldDependantsOOD(sibling->id_);
  }
}

ValueEditor* FFIELD::GetTextEditor() const { return data_type_ ? data_type_->GetTextEditor() : nullptr; }

bool FFIELD::HasEditor() const { return GetTextEditor() != nullptr; }

CWnd* FFIELD::GetEditorWindow() const { return data_type_ ? data_type_->GetEditorWindow() : nullptr; }

void FFIELD::ShowEditor() {
  if (data_type_) data_type_->ShowEditor(true);
}

void FFIELD::HideEditor() {
  if (data_type_) data_type_->ShowEditor(false);
}

void FFIELD::FocusEditor() {
  if (data_type_) data_type_->FocusEditor();
}

void FFIELD::RedrawEditor() {
  if (ValueEditor* editor = GetTextEditor()) editor->ref().Redraw();
}

void FFIELD::PlaceEditor(ObjectView& view) {
  DRAWCONTEXT context(view.hwnd(), view.GetSharedDC());
  if (!data_type_ || !view.PrepareDrawContextDefault(context)) return;
  data_type_->MoveTextEditor(context, *this);
  if (TEXTEDITWND* window = data_type_->GetEditorWindow(); window && list_values_) {
    window->PositionDropButton(GetDropButtonRect(context) - GetValueRect(context).TopLeft());
  }
}

void FFIELD::SetCharFormat(const CHARFORMAT& format) {
  ValueEditor* editor = GetTextEditor();
  if (!editor) {
    ApplyCharFormat(format);
  } else if (data_type_->IsMultiLine()) {
    editor->ref().SetSelectionFormat(format);
  } else {
    editor->ref().ReportCaret();
  }
}

bool FFIELD::RefreshCharFormat(const CHARFORMAT& format, ObjectView* view) {
  const uint16_t old_size = GetTextStyle().format.size;
  if (!FilledObject::RefreshCharFormat(format, view)) return false;

  if (view && list_values_ && format.size < old_size) {
    if (DRAWCONTEXT context(view->hwnd(), view->GetSharedDC()); view->PrepareDrawContextDefault(context)) {
      MoveTo({GetBounds().TopLeft(), CSize(GetBounds().Width(), GetOneLineHeight(context))});
    }
  }
  if (ValueEditor* label_editor = GetTextEditor(); label_editor && IsCheckBox()) {
    ApplyCharFormat(format);
    label_editor->ref().SetDefaultFormat(format_);
    label_editor->ref().Relayout();
    label_editor->ref().Redraw();
  }
  return true;
}

bool FFIELD::SetCursor(ObjectView& view, UINT hit_test) const {
  if (DRAWCONTEXT context(view.hwnd(), view.GetSharedDC()); view.PrepareDrawContextDefault(context)) {
    const CPoint mouse = GetMousePosition(view);
    if (IsCheckBox() && GetTextEditor() && GetExtentRect(context).PtInRect(mouse)) {
      ::SetCursor(SystemCursor(IDC_ARROW));
      return true;
    }
    if (list_values_ && GetDropButtonRect(context).PtInRect(mouse)) {
      SetHandleCursor(TrackerHit::Move);
      return true;
    }
  }
  return FilledObject::SetCursor(view, hit_test);
}

bool FFIELD::ShowHelp(HWND owner, const CRect& screen_rect) const {
  if (help_text_.empty()) return false;
  CFieldHelpPopup::Show(owner, help_text_, screen_rect);
  return true;
}

bool FFIELD::IsHelpShown() const { return dynamic_cast<CFieldHelpPopup*>(CWnd::FromHandle(GetCapture())) != nullptr; }

// The label of a check box is checked only while somebody is editing it.
uint8_t FFIELD::GetEditorState(ObjectView& view, std::string& word) {
  if (!CanEdit()) return kNoEditorState;
  if (!IsCheckBox()) BeginEdit(view);
  if (!GetTextEditor()) return kNoEditorState;

  if (std::optional<std::string> next = data_type_->GetEditorState()) {
    word = std::move(*next);
    return kWordFound;
  }
  if (CHECK_DATATYPE* box = CheckBoxOf(*this)) {
    box->CloseTextEditor(true);
  } else {
    LeaveField(view, LeaveMode::Abandon);  // Every replacement has reached the value already.
  }
  return kNoEditorState;
}

void FFIELD::TakeEditorValue(ObjectView& view, std::string_view replacement) {
  if (!GetEditorWindow()) return;
  data_type_->TakeEditorValue(replacement);
  data_type_->SetDirty(true);
  InvalidateValue(&view);
}

void FFIELD::EditUpdate() {
  if (data_type_) data_type_->EditUpdate();
}

void FFIELD::CloseEditor() {
  if (CHECK_DATATYPE* box = CheckBoxOf(*this)) box->CloseTextEditor(false);
}
