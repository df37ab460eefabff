#pragma once

#include <string>

#include "framework/windows/window.h"

// A dialog made from a template of the module, modal or modeless. A subclass fills its controls in `OnInitDialog` and
// reads them in `OnOK`.
class CDialog : public CWnd {
 public:
  explicit CDialog(UINT template_id, HWND parent = nullptr) : template_id_(template_id), parent_(parent) {}

  // Answers the value given to `EndDialog`; IDCANCEL when the dialog could not be made or was destroyed from outside.
  virtual int DoModal();
  bool CreateModeless();

  // Ends a modal dialog; hides a modeless one.
  void EndDialog(int result);

  UINT template_id() const { return template_id_; }
  UINT HelpIdAt(CPoint) const override { return template_id_; }

  HWND GetDlgItem(int id) const { return ::GetDlgItem(hwnd(), id); }
  std::string GetItemText(int id) const { return GetWindowTextOf(GetDlgItem(id)); }
  void SetItemText(int id, const std::string& text) { ::SetDlgItemText(hwnd(), id, text.c_str()); }
  bool IsChecked(int id) const { return ::IsDlgButtonChecked(hwnd(), id) == BST_CHECKED; }
  void SetChecked(int id, bool checked) { ::CheckDlgButton(hwnd(), id, checked ? BST_CHECKED : BST_UNCHECKED); }
  void EnableItem(int id, bool enable) { ::EnableWindow(GetDlgItem(id), enable); }
  void ShowItem(int id, bool show) { ::ShowWindow(GetDlgItem(id), show ? SW_SHOW : SW_HIDE); }
  void LimitItemText(int id, int length) { ::SendMessage(GetDlgItem(id), EM_LIMITTEXT, length, 0); }
  void FocusItem(int id) { SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(id)), TRUE); }

 protected:
  // True lets the system focus the first control.
  virtual bool OnInitDialog() { return true; }
  virtual void OnOK() { EndDialog(IDOK); }
  virtual void OnCancel() { EndDialog(IDCANCEL); }

  const MessageMap& GetMessageMap() const override;
  HWND parent() const { return parent_; }

  // Also fit to be the hook of a common dialog or the procedure of a property page, inside a `CreationScope`.
  static INT_PTR CALLBACK DialogProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

 private:
  UINT template_id_;
  HWND parent_;
};
