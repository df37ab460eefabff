#include "filling/printing/form_print_dialog.h"

#include <dlgs.h>

#include "filling/printing/print_options.h"
#include "filling/printing/print_program.h"
#include "model/system/user_settings.h"
#include "resources/views_ids.h"

namespace {

// The system shows the collate picture whenever it likes, so hiding it would not do.
constexpr int kOutOfSight = 10000;

}  // namespace

CFormPrintDialog::CFormPrintDialog() : CPrintDialog(PD_USEDEVMODECOPIES | PD_NOSELECTION, IDD_FORM_PRINT) {}

int CFormPrintDialog::DoModal() {
  const int result = CPrintDialog::DoModal();
  if (result == IDOK) SetDuplex();
  return result;
}

bool CFormPrintDialog::OnInitDialog() {
  LoadOptions();
  ::MoveWindow(GetDlgItem(ico3), kOutOfSight, kOutOfSight, 1, 1, FALSE);
  if (!IsPrintProgramInstalled()) {
    for (const int id : {IDC_USE_PCL, IDC_USE_PCL_NOTE}) {
      ShowItem(id, false);
      EnableItem(id, false);
    }
  }
  return true;
}

void CFormPrintDialog::OnOK() {
  StoreOptions();
  CPrintDialog::OnOK();
}

void CFormPrintDialog::LoadOptions() {
  SetChecked(IDC_USE_PCL, GetPrintOptions().use_print_program);
  SetChecked(IDC_DOUBLE_SIDED, GetPrintOptions().double_sided);
  SetChecked(GetUserSettings().print_shade_fine ? IDC_SHADE_FINE : IDC_SHADE_COARSE, true);
  SetChecked(GetUserSettings().print_pattern_fine ? IDC_PATTERN_FINE : IDC_PATTERN_COARSE, true);
}

void CFormPrintDialog::StoreOptions() const {
  GetPrintOptions() = {.use_print_program = IsChecked(IDC_USE_PCL), .double_sided = IsChecked(IDC_DOUBLE_SIDED)};
  GetUserSettings().print_shade_fine = IsChecked(IDC_SHADE_FINE);
  GetUserSettings().print_pattern_fine = IsChecked(IDC_PATTERN_FINE);
}

void CFormPrintDialog::SetDuplex() {
  DEVMODE* mode = printer().mode();
  if (!mode) return;
  mode->dmDuplex = GetPrintOptions().double_sided ? DMDUP_VERTICAL : DMDUP_SIMPLEX;
  mode->dmFields |= DM_DUPLEX;
}
