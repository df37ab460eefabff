// Typing a text, a number or a date: from opening the editor to storing what it holds.

#include "fielddata/editing/value_editor.h"
#include "fielddata/text/editing/edit_window.h"
#include "fielddata/types/text_type.h"
#include "framework/windows/message_box.h"
#include "model/document/form_document.h"
#include "model/objects/core/object_view.h"
#include "model/objects/field/field.h"

void DATATYPE::CreateEditor(const EditorRequest& request) {
  editor_ = ValueEditor::Open(request, GetValueText(), *this);
  changed_in_edit_ = false;
  // Inside a container, the focus is the container's to give.
  if (!request.view.GetFormDocument()->IsInPlaceActive()) FocusEditor();
}

bool DATATYPE::DestroyEditor(ObjectView&, LeaveMode mode) {
  if (editor_ && mode != LeaveMode::Abandon) {
    const std::string text = editor_->GetText();
    // Only typed text is held to the rules of typing: the text that the editor opened with merely writes out a value
    // that a default, a formula or a file gave, which may be longer or have more decimals than anybody may type.
    const bool typed = !editor_->IsUntouched();
    const Verdict verdict = typed ? ValidateText(text) : CheckValue();
    if (!verdict && mode != LeaveMode::Quietly) {
      if (mode == LeaveMode::WithMessages) ShowMessage(verdict.message);
      return false;
    }
    // The text may say less than the value: it has no time of day, ten decimals at most, and nothing for a 0.
    if (verdict && typed) SetValueText(text);
  }
  editor_.reset();
  return true;
}

void DATATYPE::MoveTextEditor(const DRAWCONTEXT& context, const FFIELD& field) {
  if (editor_) editor_->Move(context, field, field.GetValueRect(context));
}

void DATATYPE::ShowEditor(bool show) {
  if (TEXTEDITWND* window = GetEditorWindow()) window->Show(show);
}

void DATATYPE::FocusEditor() {
  if (TEXTEDITWND* window = GetEditorWindow()) window->SetFocus();
}

std::optional<EditorSnapshot> DATATYPE::TakeTyping() const { return editor_ ? editor_->TakeSnapshot() : std::nullopt; }

// The editor opens on the value's own text, which may be written otherwise than what was typed: "1,250.50" opens as
// "1250.5". What was typed, with its caret and selection, comes back while it still says the value; after a formula
// or a script has changed the value, the editor shows the new one.
void DATATYPE::ResumeTyping(const EditorSnapshot& typed) {
  if (editor_ && !DiffersFromValue(editor_->GetText(typed))) editor_->Resume(typed);
}

TEXTEDITWND* DATATYPE::GetEditorWindow() const { return editor_ ? editor_->ref().GetWindow() : nullptr; }

bool DATATYPE::IsEditChanged() const {
  return editor_ && !editor_->IsUntouched() && DiffersFromValue(editor_->GetText());
}

std::optional<std::string> DATATYPE::GetEditorState() {
  return editor_ && HasWords() ? editor_->ref().NextCheckWord() : std::nullopt;
}

void DATATYPE::EditUpdate() {
  if (editor_ && HasWords()) editor_->ref().SelectCheckWord();
}

void DATATYPE::TakeEditorValue(std::string_view replacement) {
  if (!editor_ || !HasWords()) return;
  editor_->ref().ReplaceCheckWord(replacement);
  if (!IsMultiLine()) editor_->ref().StripCodes();
  TakeEditorText();
}

void TEXTDATATYPE::TakeEditorText() { value_ = editor_->GetText(); }
