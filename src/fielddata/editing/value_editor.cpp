#include "fielddata/editing/value_editor.h"

#include <utility>

#include "fielddata/text/format_codes.h"
#include "fielddata/text/formatted_text.h"
#include "fielddata/types/data_type.h"
#include "fielddata/types/stored_text.h"
#include "filling/views/base_view.h"
#include "host/tips/field_tip_target.h"
#include "model/objects/field.h"

ValueEditor::ValueEditor(std::unique_ptr<ITipTarget> owner, bool multi_line)
    : owner_(std::move(owner)), multi_line_(multi_line) {
  ref_.Create(*owner_);
}

std::unique_ptr<ValueEditor> ValueEditor::Open(const EditorRequest& request, const std::string& text,
                                               const DATATYPE& type) {
  const auto& [view, field, context, rect, click] = request;
  EditParameters parameters = {.parent = view.hwnd(),
                               .window_rect = context.PageToDevice(rect),
                               .box = rect.Size(),
                               .device = GetTextDevice(context),
                               .style = field.GetTextStyle(),
                               .text = NamesToTypefaces(text),
                               .no_redraw = !type.SelectsAllOnEdit()};
  if (click) parameters.click_point = view.ClientToScreen(context.GetDC().LPtoDP(context.PageToLogical(*click)));

  std::unique_ptr<ValueEditor> editor(
      new ValueEditor(std::make_unique<CFieldTipTarget>(view, field), type.IsMultiLine()));
  TEXTEDITREF& ref = editor->ref_;
  if (!ref.Open(parameters)) return nullptr;
  editor->opening_text_ = ref.GetText();

  const BASICSHADE fill = field.GetShade().value_or(BASICSHADE());
  ref.SetColor(fill.GetBackground());
  ref.SetColor2(fill.GetForeground());
  ref.SetAcceptFormatted(type.IsMultiLine());
  if (type.SelectsAllOnEdit()) ref.SelectAll();
  return editor;
}

std::string ValueEditor::GetText() const {
  return multi_line_ ? TypefacesToNames(ref_.GetText()) : StripFormatCodes(ref_.GetText());
}

void ValueEditor::Move(const DRAWCONTEXT& context, const CRect& page_rect) {
  ref_.Move(context.PageToDevice(page_rect));
  ref_.SetScaling(context.zoom);
  ref_.Relayout();
}
