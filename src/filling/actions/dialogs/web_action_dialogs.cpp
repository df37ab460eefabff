/*
 * Two dialogs that each edit an address and one flag, held by reference to the caller's variables,
 * which must outlive the dialog.
 */
#include "filling/actions/dialogs/web_action_dialogs.h"

#include "resources/filling_ids.h"

CNavigateActionDlg::CNavigateActionDlg(std::string& url, bool& runs_in_filler)
    : CDialog(IDD_ACTION_NAVIGATE), url_(url), runs_in_filler_(runs_in_filler) {}

bool CNavigateActionDlg::OnInitDialog() {
  SetItemText(IDC_ACTION_URL, url_);
  // The box means the opposite of the flag: true shows it unchecked, and OnOK inverts it again on
  // the way back.
  SetChecked(IDC_ACTION_PLUGIN_ONLY, !runs_in_filler_);
  return true;
}

void CNavigateActionDlg::OnOK() {
  url_ = GetItemText(IDC_ACTION_URL);
  runs_in_filler_ = !IsChecked(IDC_ACTION_PLUGIN_ONLY);
  CDialog::OnOK();
}

CSubmitActionDlg::CSubmitActionDlg(std::string& url, bool& binary)
    : CDialog(IDD_ACTION_SUBMIT), url_(url), binary_(binary) {}

bool CSubmitActionDlg::OnInitDialog() {
  SetItemText(IDC_ACTION_URL, url_);
  SetChecked(binary_ ? IDC_ACTION_AS_BINARY : IDC_ACTION_AS_URL_ENCODED, true);
  return true;
}

void CSubmitActionDlg::OnOK() {
  url_ = GetItemText(IDC_ACTION_URL);
  binary_ = IsChecked(IDC_ACTION_AS_BINARY);
  CDialog::OnOK();
}
