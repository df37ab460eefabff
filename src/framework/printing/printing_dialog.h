#pragma once

#include <string>

#include "framework/windows/dialog.h"

// Shows the progress of a print job and lets the user cancel it. There is one at a time.
class CPrintingDlg : public CDialog {
 public:
  CPrintingDlg(HWND parent, const std::string& job_name, const std::string& printer, const std::string& port_text);
  ~CPrintingDlg() override;

  void ShowPage(int page);

 protected:
  bool OnInitDialog() override;
  void OnCancel() override;
};

// Keeps messages flowing while a job runs. FALSE once the user has cancelled or the host is ending.
BOOL CALLBACK PrintAbortProc(HDC dc, int error);
