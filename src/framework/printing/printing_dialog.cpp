#include "framework/printing/printing_dialog.h"

#include "framework/base/text.h"
#include "framework/documents/application.h"
#include "framework/windows/message_loop.h"
#include "resources/printing_ids.h"

namespace {

// The system hands the abort procedure no context of ours.
bool user_aborted = false;
HWND progress_dialog = nullptr;

}  // namespace

CPrintingDlg::CPrintingDlg(HWND parent, const std::string& job_name, const std::string& printer,
                           const std::string& port_text)
    : CDialog(IDD_PRINTING, parent) {
  user_aborted = false;
  if (!CreateModeless()) return;
  progress_dialog = hwnd();
  SetItemText(IDC_PRINTING_DOCUMENT, job_name);
  SetItemText(IDC_PRINTING_PRINTER, printer);
  SetItemText(IDC_PRINTING_PORT, port_text);
  ShowWindow(SW_SHOW);
  UpdateWindow();
}

CPrintingDlg::~CPrintingDlg() {
  progress_dialog = nullptr;
  DestroyWindow();
}

void CPrintingDlg::ShowPage(int page) {
  SetItemText(IDC_PRINTING_PAGE, PrintText(LoadText(IDS_PRINTING_PAGE).c_str(), page));
  UpdateWindow();
}

bool CPrintingDlg::OnInitDialog() {
  SetWindowText(AfxGetAppName());
  return true;
}

void CPrintingDlg::OnCancel() {
  user_aborted = true;
  CDialog::OnCancel();
}

BOOL CALLBACK PrintAbortProc(HDC, int) {
  return !user_aborted && PumpWaitingMessages(progress_dialog) && !user_aborted;
}
