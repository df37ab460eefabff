/*
 * Takes a recipient now or leaves it to be supplied later, which is stored as an empty name and
 * address. The caller's strings are held by reference and written in OnOK, after the recipient has
 * passed its check.
 */
#include "filling/actions/dialogs/mail_action_dialog.h"

#include "framework/base/text.h"
#include "links/mail/recipient_dialog.h"
#include "resources/filling_ids.h"

CMailActionDlg::CMailActionDlg(std::string& name, std::string& address, bool fax)
    : CDialog(IDD_ACTION_MAIL), name_(name), address_(address), fax_(fax) {}

const MessageMap& CMailActionDlg::GetMessageMap() const {
  static const MessageMap map = CDialog::GetMessageMap().With({
      on::Command(IDC_ACTION_SUPPLY_NOW, &CMailActionDlg::OnSupplyChanged),
      on::Command(IDC_ACTION_SUPPLY_LATER, &CMailActionDlg::OnSupplyChanged),
  });
  return map;
}

bool CMailActionDlg::OnInitDialog() {
  SetWindowText(LoadText(fax_ ? IDS_ACTION_FAX_TITLE : IDS_ACTION_EMAIL_TITLE));
  // The dialog opens with supplying now chosen, even when the stored recipient is empty.
  SetChecked(IDC_ACTION_SUPPLY_NOW, true);
  SetItemText(IDC_ACTION_RECIPIENT_NAME, name_);
  SetItemText(IDC_ACTION_RECIPIENT_ADDRESS, address_);
  return true;
}

void CMailActionDlg::OnSupplyChanged() {
  const bool now = IsChecked(IDC_ACTION_SUPPLY_NOW);
  EnableItem(IDC_ACTION_RECIPIENT_NAME, now);
  EnableItem(IDC_ACTION_RECIPIENT_ADDRESS, now);
}

void CMailActionDlg::OnOK() {
  std::string name;
  std::string address;
  if (IsChecked(IDC_ACTION_SUPPLY_NOW)) {
    name = GetItemText(IDC_ACTION_RECIPIENT_NAME);
    address = GetItemText(IDC_ACTION_RECIPIENT_ADDRESS);
    // The check works on local strings, so a refusal keeps the dialog open and the caller's
    // strings as they were.
    if (!CheckRecipient(name, address, fax_, hwnd())) return;
  }
  name_ = std::move(name);
  address_ = std::move(address);
  CDialog::OnOK();
}
