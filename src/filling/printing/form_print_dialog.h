#pragma once

#include "framework/printing/print_dialog.h"
#include "framework/printing/print_info.h"

// The print dialog with the form's own options: double-sided, coarse or fine shades and patterns, the print program.
class CFormPrintDialog : public CPrintDialog {
 public:
  CFormPrintDialog();

  int DoModal() override;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void LoadOptions();
  void StoreOptions() const;
  void SetDuplex();
};

// A print job of a form view.
struct CFormPrintInfo : CPrintInfo {
  explicit CFormPrintInfo(Kind job_kind) : CPrintInfo(job_kind, std::make_unique<CFormPrintDialog>()) {}
};
