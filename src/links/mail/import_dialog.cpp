#include "links/mail/import_dialog.h"

#include <algorithm>
#include <memory>

#include "framework/base/text.h"
#include "framework/gdi/device_context.h"
#include "framework/windows/list_controls.h"
#include "framework/windows/scopes.h"
#include "links/mail/mailer.h"
#include "resources/mail_ids.h"

namespace {

constexpr int kColumnLefts[] = {10, 154, 298};
constexpr int kTextTop = 2;
constexpr size_t kLongestFormName = 22;

std::string AsColumn(const char* text) {
  std::string column = text ? text : "";
  std::replace(column.begin(), column.end(), '\t', ' ');
  return column;
}

std::string LineOf(VLMessage& mail) {
  std::string sender = AsColumn(mail.szSenderFriendlyName());
  if (sender.empty()) sender = AsColumn(mail.szSenderAddress());
  return AsColumn(mail.szSubject()) + '\t' + sender + '\t' + AsColumn(mail.szDate());
}

}  // namespace

bool CMessageListBox::OnChildNotify(UINT message, WPARAM, LPARAM lparam, LRESULT& result) {
  if (message != WM_DRAWITEM) return false;
  DrawItem(*reinterpret_cast<DRAWITEMSTRUCT*>(lparam));
  result = TRUE;
  return true;
}

void CMessageListBox::DrawItem(const DRAWITEMSTRUCT& item) const {
  CDC dc(item.hDC);
  const bool selected = item.itemState & ODS_SELECTED;
  dc.FillSolidRect(item.rcItem, selected ? GetSysColor(COLOR_HIGHLIGHT) : GetBkColor(dc));
  const TextColorScope colour(dc, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : GetTextColor(dc));
  const BkModeScope mode(dc, TRANSPARENT);

  const std::string line =
      CListBox(hwnd()).GetText(item.itemID).erase(0, LoadText(IDS_CONTENTS_MAIL_SUBJECT_PREFIX).size());
  for (int column = 0; column < std::ssize(kColumnLefts); ++column) {
    std::string text = ExtractSubString(line, column, '\t');
    if (column == 0 && text.size() > kLongestFormName) text.replace(kLongestFormName, text.npos, " ...");
    TextOut(dc, item.rcItem.left + kColumnLefts[column], item.rcItem.top + kTextTop, text.c_str(), text.size());
  }
}

CImportMessageDlg::CImportMessageDlg(VLMailer& mailer, std::string form_name)
    : CDialog(IDD_IMPORT_MESSAGE), mailer_(mailer), form_name_(std::move(form_name)) {}

const MessageMap& CImportMessageDlg::GetMessageMap() const {
  static const MessageMap map = CDialog::GetMessageMap().With({
      on::Command(IDC_ALL_MESSAGES, &CImportMessageDlg::OnAllMessages),
      on::Control(LBN_DBLCLK, IDC_MESSAGE_LIST, &CImportMessageDlg::OnOK),
  });
  return map;
}

bool CImportMessageDlg::OnInitDialog() {
  list_.SubclassDlgItem(IDC_MESSAGE_LIST, *this);
  list_.SendMessage(LB_SETITEMHEIGHT, 0, list_.SendMessage(LB_GETITEMHEIGHT) + kTextTop);
  FillMessageList(true);
  return true;
}

void CImportMessageDlg::FillMessageList(bool this_form_only) {
  CListBox list(list_.hwnd());
  list.ResetContent();
  const CWaitCursor wait;
  const std::string prefix = LoadText(IDS_CONTENTS_MAIL_SUBJECT_PREFIX);

  unsigned long id = 0;
  for (bool first = true; mailer_.VLFindNextMail(&id, first) == VLMailer::kSuccess; first = false) {
    VLMessage* read = nullptr;
    const unsigned long result = mailer_.VLReadMail(read, id, /*no_attachments=*/true);
    const std::unique_ptr<VLMessage> mail(read);
    if (result != VLMailer::kSuccess) break;

    const std::string subject = AsColumn(mail->szSubject());
    if (subject.starts_with(prefix) && (!this_form_only || EqualsNoCase(subject.substr(prefix.size()), form_name_))) {
      list.SetItemData(list.AddString(LineOf(*mail)), id);
    }
  }
  mailer_.EndFindMail();
  list.SetCurSel(0);
}

void CImportMessageDlg::OnOK() {
  const CListBox list(list_.hwnd());
  if (list.GetCurSel() < 0) return;
  message_id_ = static_cast<unsigned long>(list.GetItemData(list.GetCurSel()));
  delete_on_import_ = IsChecked(IDC_DELETE_ON_IMPORT);
  CDialog::OnOK();
}
