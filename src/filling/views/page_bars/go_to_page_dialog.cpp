#include "filling/views/page_bars/go_to_page_dialog.h"

#include <cstdlib>

#include "framework/windows/message_box.h"
#include "resources/views_ids.h"

namespace {

constexpr int kMostDigits = 5;

}  // namespace

CGoToPageDlg::CGoToPageDlg(HWND parent, int page, int page_count)
    : CDialog(IDD_GO_TO_PAGE, parent), page_(page), page_count_(page_count) {}

bool CGoToPageDlg::OnInitDialog() {
  SetItemText(IDC_PAGE_NUMBER, std::to_string(page_));
  LimitItemText(IDC_PAGE_NUMBER, kMostDigits);
  return true;
}

void CGoToPageDlg::OnOK() {
  const int page = std::atoi(GetItemText(IDC_PAGE_NUMBER).c_str());
  if (page < 1 || page > page_count_) {
    ShowMessage(IDS_PAGE_OUT_OF_RANGE);
    FocusItem(IDC_PAGE_NUMBER);
    return;
  }
  page_ = page;
  CDialog::OnOK();
}
