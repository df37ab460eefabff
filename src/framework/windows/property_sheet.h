#pragma once

#include <string>
#include <vector>

#include "framework/windows/dialog.h"

// One tab of a property sheet. Its window is made when the tab is first chosen, so a page that the user never looked at
// gets neither `OnInitDialog` nor `OnOK`.
class CPropertyPage : public CDialog {
 public:
  explicit CPropertyPage(UINT template_id) : CDialog(template_id) {}

 protected:
  virtual void OnSetActive() {}
  // False keeps the user on this page.
  virtual bool OnKillActive() { return true; }
  void OnOK() override {}  // The sheet is being accepted.
  void OnCancel() override;

  const MessageMap& GetMessageMap() const override;

 private:
  friend class CPropertySheet;

  static INT_PTR CALLBACK PageProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT OnNotify(WPARAM wparam, LPARAM lparam);
};

// A modal dialog of tabbed pages, with OK and Cancel.
class CPropertySheet {
 public:
  explicit CPropertySheet(std::string caption) : caption_(std::move(caption)) {}

  void AddPage(CPropertyPage& page) { pages_.push_back(&page); }
  int DoModal();  // IDOK or IDCANCEL.

 private:
  static int CALLBACK SheetCallback(HWND window, UINT message, LPARAM lparam);

  std::string caption_;
  std::vector<CPropertyPage*> pages_;
};
