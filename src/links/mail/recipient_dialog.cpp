#include "links/mail/recipient_dialog.h"

#include "framework/base/text.h"
#include "framework/windows/message_box.h"
#include "links/fax/fax_manager.h"
#include "resources/mail_ids.h"

bool CheckRecipient(const std::string& name, const std::string& address, bool fax, HWND dialog) {
  if (fax && address.empty() && IsWinFaxInstalled()) {
    ShowMessage(IDS_FAX_NUMBER_NEEDED);
    return false;
  }
  const bool usable = address.empty() ? !name.empty() : fax || address.find(':') != address.npos;
  if (!usable) CMailFaxInfoDlg(dialog).DoModal();
  return usable;
}

CMailFaxInfoDlg::CMailFaxInfoDlg(HWND parent) : CDialog(IDD_MAIL_FAX_INFO, parent) {}

CRecipientDlg::CRecipientDlg(bool fax) : CDialog(IDD_RECIPIENT), fax_(fax) {}

const MessageMap& CRecipientDlg::GetMessageMap() const {
  static const MessageMap map = CDialog::GetMessageMap().With({
      on::CommandRange(IDC_RECIPIENT_LATER, IDC_RECIPIENT_NOW, &CRecipientDlg::EnableDetails),
  });
  return map;
}

bool CRecipientDlg::OnInitDialog() {
  SetChecked(IDC_RECIPIENT_NOW, true);
  if (fax_ && IsWinFaxInstalled()) {  // The fax manager has no address book to choose from later.
    ShowItem(IDC_RECIPIENT_LATER, false);
    ShowItem(IDC_RECIPIENT_NOW, false);
  }
  if (!fax_) {
    SetWindowText(LoadText(IDS_MAIL_ADDRESS_TITLE));
    SetItemText(IDC_RECIPIENT_ADDRESS_LABEL, LoadText(IDS_MAIL_ADDRESS_LABEL));
  }
  FocusItem(IDC_RECIPIENT_NAME);
  return false;
}

void CRecipientDlg::EnableDetails() {
  for (const int id : {IDC_RECIPIENT_NAME, IDC_RECIPIENT_ADDRESS}) EnableItem(id, IsChecked(IDC_RECIPIENT_NOW));
}

void CRecipientDlg::OnOK() {
  if (IsChecked(IDC_RECIPIENT_NOW)) {
    Recipient typed{GetItemText(IDC_RECIPIENT_NAME), GetItemText(IDC_RECIPIENT_ADDRESS)};
    if (!CheckRecipient(typed.name, typed.address, fax_, hwnd())) return;
    recipient_ = std::move(typed);
  }
  CDialog::OnOK();
}
