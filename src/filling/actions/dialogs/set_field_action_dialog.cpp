/*
 * Lets the designer pick a field and a value for it, and stores both in the action. The field's
 * data type steers the dialog: OnFieldSelChange enables the edit field or the two check choices to
 * suit it, and OnOK has the type validate the text before ParseValue converts it. List lines carry
 * field ids as item data, from which GetSelectedField finds the field in the document.
 */
#include "filling/actions/dialogs/set_field_action_dialog.h"

#include "fielddata/types/dates/date_type.h"
#include "fielddata/types/numbers/number_type.h"
#include "framework/windows/list_controls.h"
#include "framework/windows/message_box.h"
#include "model/document/filling_order.h"
#include "model/document/form_document.h"
#include "model/objects/buttons/actions/set_field_action.h"
#include "model/objects/field/field.h"
#include "resources/filling_ids.h"

namespace {

std::string GetValueKindWord(FieldType type) {
  switch (type) {
    case FieldType::Text:
      return LoadText(IDS_VALUE_KIND_TEXT);
    case FieldType::Memo:
      return LoadText(IDS_VALUE_KIND_MEMO);
    case FieldType::Number:
      return LoadText(IDS_VALUE_KIND_NUMBER);
    case FieldType::Date:
      return LoadText(IDS_VALUE_KIND_DATE);
    case FieldType::Check:
      return LoadText(IDS_VALUE_KIND_CHECK);
    default:
      // Other types, and None when no field is selected, show no word.
      return {};
  }
}

// The text has been validated, and a text value borrows it.
FORMULA_VALUE ParseValue(const DATATYPE& type, const std::string& text) {
  if (const auto* number = dynamic_cast<const NUMBERDATATYPE*>(&type)) {
    return FORMULA_VALUE::Number(number->ParseNumber(text));
  }
  if (const auto* date = dynamic_cast<const DATEDATATYPE*>(&type)) {
    // A date is stored as a number too, and as 0 when ParseDate gives no value.
    return FORMULA_VALUE::Number(date->ParseDate(text).value_or(0));
  }
  return FORMULA_VALUE::Text(text.c_str());
}

}  // namespace

CSetFieldActionDlg::CSetFieldActionDlg(const FDOCUMENT& document, SETFIELD_ACTION& action)
    : CDialog(IDD_ACTION_SET_FIELD), document_(document), action_(action) {}

const MessageMap& CSetFieldActionDlg::GetMessageMap() const {
  static const MessageMap map = CDialog::GetMessageMap().With({
      on::Control(LBN_SELCHANGE, IDC_ACTION_FIELDS, &CSetFieldActionDlg::OnFieldSelChange),
  });
  return map;
}

bool CSetFieldActionDlg::OnInitDialog() {
  FillFieldList();
  // Selecting a line from code sends no LBN_SELCHANGE, so the controls are matched to the field
  // here, after the list has its selection.
  OnFieldSelChange();
  if (const FFIELD* field = GetSelectedField()) {
    SetItemText(IDC_ACTION_VALUE, FormatActionValue(action_.GetValue(), *field->GetDataType()));
    // The edit field and the check choices are both filled whatever the type; only the enabled
    // ones differ.
    SetChecked(CountsAsChecked(action_.GetValue()) ? IDC_ACTION_CHECKED : IDC_ACTION_UNCHECKED, true);
  }
  return true;
}

void CSetFieldActionDlg::FillFieldList() {
  CListBox list(GetDlgItem(IDC_ACTION_FIELDS));
  for (const FFIELD* field : document_.GetFormModel().GetFillOrder()) {
    // The filling order may hold null entries, and fields without a typed value are not offered.
    if (field && field->HasTypedValue()) list.SetItemData(list.AddString(field->GetName()), field->GetFieldId());
  }
  // The selection is made once all lines are in, so a line added later cannot shift it. If the
  // action's field is not listed, nothing is selected.
  for (int index = 0; index < list.GetCount(); ++index) {
    if (list.GetItemData(index) == action_.field_id()) list.SetCurSel(index);
  }
}

// One that has a data type, or null.
const FFIELD* CSetFieldActionDlg::GetSelectedField() const {
  const CListBox list(GetDlgItem(IDC_ACTION_FIELDS));
  const int index = list.GetCurSel();
  const FFIELD* field = index < 0 ? nullptr : document_.FindFieldById(list.GetItemData(index));
  // Callers use the data type without testing it, and rely on this check.
  return field && field->GetDataType() ? field : nullptr;
}

void CSetFieldActionDlg::OnFieldSelChange() {
  const FFIELD* field = GetSelectedField();
  const FieldType type = field ? field->GetDataType()->GetTypeCode() : FieldType::None;
  SetItemText(IDC_ACTION_VALUE_KIND, GetValueKindWord(type));
  // None disables all three controls, Check leaves only the two choices, and the other types leave
  // only the edit field.
  EnableItem(IDC_ACTION_VALUE, type != FieldType::None && type != FieldType::Check);
  EnableItem(IDC_ACTION_CHECKED, type == FieldType::Check);
  EnableItem(IDC_ACTION_UNCHECKED, type == FieldType::Check);
}

void CSetFieldActionDlg::OnOK() {
  const FFIELD* field = GetSelectedField();
  if (!field) {
    ShowMessage(IDS_SELECT_FIELD_TO_SET);
    return;
  }
  const DATATYPE& type = *field->GetDataType();
  // This string has to live until SetValue has returned, since the value made from it may point
  // into it.
  const std::string text = GetItemText(IDC_ACTION_VALUE);
  if (const Verdict verdict = type.ValidateText(text); !verdict) {
    ShowMessage(verdict.message);
    return;
  }
  const bool is_box = type.GetTypeCode() == FieldType::Check;
  // A check field takes its value from the choice and not from the text: 1 for checked, 0 for
  // unchecked.
  action_.SetValue(field->GetFieldId(),
                   is_box ? FORMULA_VALUE::Number(IsChecked(IDC_ACTION_CHECKED)) : ParseValue(type, text));
  CDialog::OnOK();
}
