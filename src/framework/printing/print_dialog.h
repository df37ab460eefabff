#pragma once

#include <windows.h>

#include <commdlg.h>

#include "framework/printing/printer_settings.h"
#include "framework/windows/dialog.h"

// Pages from one to another, both included; backwards when `to` is the lower.
struct PageRange {
  int from = 1;
  int to = 1;
};

// The system's print dialog, and what was chosen in it: the printer, the pages and whether to print to a file.
class CPrintDialog : public CDialog {
 public:
  // A template of the module, if one is given, takes the place of the system's.
  explicit CPrintDialog(DWORD flags, UINT template_id = 0) : CDialog(template_id), flags_(flags) {}

  int DoModal() override;

  PrinterSettings& printer() { return printer_; }

  // Makes the document's pages, all of them chosen, run from 1 to `count`.
  void SetPageCount(int count);
  int page_count() const { return page_count_; }
  PageRange pages() const { return pages_; }
  void SetPages(PageRange pages);
  bool PrintsToFile() const { return flags_ & PD_PRINTTOFILE; }

 protected:
  // The system closes its dialog itself.
  void OnOK() override { Default(); }
  void OnCancel() override { Default(); }

 private:
  static UINT_PTR CALLBACK Hook(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

  DWORD flags_;
  PrinterSettings printer_;
  int page_count_ = 1;
  PageRange pages_;
};
