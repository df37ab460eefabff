#include "filling/math_tool/special_field_dialog.h"

#include "framework/windows/list_controls.h"
#include "model/document/formula_bridge.h"
#include "resources/math_tool_ids.h"

CSpecialFieldDlg::CSpecialFieldDlg(CCINTERFACE& formulas, HWND parent)
    : CDialog(IDD_SPECIAL_FIELD, parent), formulas_(formulas) {}

bool CSpecialFieldDlg::OnInitDialog() {
  CListBox list(GetDlgItem(IDC_SPECIAL_FIELDS));
  formulas_.FillFieldList(list.hwnd());
  list.SetCurSel(0);
  return true;
}

void CSpecialFieldDlg::OnOK() {
  const CListBox list(GetDlgItem(IDC_SPECIAL_FIELDS));
  if (list.GetCurSel() >= 0) chosen_ = reinterpret_cast<FORMOBJ*>(list.GetItemData(list.GetCurSel()));
  CDialog::OnOK();
}
