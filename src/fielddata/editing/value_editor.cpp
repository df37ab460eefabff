/*
 * Opens a text window over a field and translates between the stored form of a text and the form
 * the window shows. Open converts the text, creates the window and notes what it then holds;
 * IsUntouched later compares against that note. GetText converts back, and Resume puts back
 * earlier typing and makes it the new starting point. Move has to follow each change of zoom or
 * position.
 */
#include "fielddata/editing/value_editor.h"

#include <algorithm>
#include <utility>

#include "fielddata/text/format_codes.h"
#include "fielddata/text/formatted_text.h"
#include "fielddata/types/data_type.h"
#include "fielddata/types/stored_text.h"
#include "model/objects/core/object_view.h"
#include "model/objects/field/field.h"

namespace {

// The area of a value can round onto the pixels of a thin frame, which the window must not cover.
CRect WindowRectFor(const DRAWCONTEXT& context, const FFIELD& field, const CRect& page_rect) {
  CRect window = context.PageToDevice(page_rect);
  const CRect inside_frame = context.PageToDevice(field.GetExtentRect(context));
  // Just the top and bottom are held inside the frame; left and right stay as the page rectangle
  // gives them.
  window.top = std::max(window.top, inside_frame.top);
  window.bottom = std::min(window.bottom, inside_frame.bottom);
  return window;
}

}  // namespace

ValueEditor::ValueEditor(std::unique_ptr<ITipTarget> owner, bool multi_line)
    : owner_(std::move(owner)), multi_line_(multi_line) {
  // The reference works with the owner, which is declared before it and therefore outlives it.
  ref_.Create(*owner_);
}

std::unique_ptr<ValueEditor> ValueEditor::Open(const EditorRequest& request, const std::string& text,
                                               const DATATYPE& type) {
  const auto& [view, field, context, rect, click] = request;
  EditParameters parameters = {.parent = view.hwnd(),
                               .window_rect = WindowRectFor(context, field, rect),
                               .box = rect.Size(),
                               .device = GetTextDevice(context),
                               .style = field.GetTextStyle(),
                               .text = NamesToTypefaces(text),
                               .no_redraw = !type.SelectsAllOnEdit()};
  // The click goes from page to logical units, then to pixels of the view, and last to screen
  // positions.
  if (click) parameters.click_point = view.ClientToScreen(context.GetDC().LPtoDP(context.PageToLogical(*click)));

  // The constructor is private, so make_unique cannot reach it.
  std::unique_ptr<ValueEditor> editor(new ValueEditor(view.MakeEditorOwner(field), type.IsMultiLine()));
  TEXTEDITREF& ref = editor->ref_;
  if (!ref.Open(parameters)) return nullptr;
  // Read back from the window and not copied from the argument, so that IsUntouched compares two
  // texts from the same source.
  editor->opening_text_ = ref.GetText();

  const BASICSHADE fill = field.GetShade().value_or(BASICSHADE());
  ref.SetColor(fill.GetBackground());
  ref.SetColor2(fill.GetForeground());
  ref.SetAcceptFormatted(type.IsMultiLine());
  if (type.SelectsAllOnEdit()) ref.SelectAll();
  return editor;
}

std::string ValueEditor::GetText() const {
  // A single-line value is stored without format codes, even if some were pasted or typed.
  return multi_line_ ? TypefacesToNames(ref_.GetText()) : StripFormatCodes(ref_.GetText());
}

std::string ValueEditor::GetText(const EditorSnapshot& typed) const {
  return multi_line_ ? TypefacesToNames(typed.text) : StripFormatCodes(typed.text);
}

// Leaving without a change then stores nothing, for the value already says what was typed.
void ValueEditor::Resume(const EditorSnapshot& typed) {
  ref_.Restore(typed);
  // Without this, the restored typing would differ from the opening text and count as a change.
  opening_text_ = ref_.GetText();
}

void ValueEditor::Move(const DRAWCONTEXT& context, const FFIELD& field, const CRect& page_rect) {
  ref_.Move(WindowRectFor(context, field, page_rect));
  ref_.SetScaling(context.zoom);
  // The layout is renewed last, when the new rectangle and zoom are both in place.
  ref_.Relayout();
}
