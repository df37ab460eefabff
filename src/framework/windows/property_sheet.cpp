/*
 * Builds a system property sheet from the added pages and runs it modally. Each description
 * carries a pointer to its page object, which PageProcedure recovers when the tab's window is
 * created. From then on the sheet's notifications reach the page's virtual methods through
 * OnNotify.
 */
#include "framework/windows/property_sheet.h"

#include <commctrl.h>

#include "framework/base/library_call.h"
#include "framework/base/module.h"
#include "framework/windows/message_box.h"

const MessageMap& CPropertyPage::GetMessageMap() const {
  static const MessageMap map = CDialog::GetMessageMap().With({
      on::Message(WM_NOTIFY, &CPropertyPage::OnNotify),
  });
  return map;
}

// A multi-line edit tells its own parent, the page, about the Esc key.
void CPropertyPage::OnCancel() { ::PostMessage(::GetParent(hwnd()), PSM_PRESSBUTTON, PSBTN_CANCEL, 0); }

LRESULT CPropertyPage::OnNotify(WPARAM, LPARAM lparam) {
  switch (reinterpret_cast<const NMHDR*>(lparam)->code) {
    case PSN_SETACTIVE:
      OnSetActive();
      return 0;
    case PSN_KILLACTIVE:
      // A nonzero answer holds the page, hence the negation: a false from OnKillActive becomes 1.
      return !OnKillActive();
    case PSN_APPLY:
      OnOK();
      return PSNRET_NOERROR;
    default:
      return Default();
  }
}

INT_PTR CALLBACK CPropertyPage::PageProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // Messages such as WM_SETFONT come before WM_INITDIALOG, when the page object is not known yet.
  if (message != WM_INITDIALOG) return FALSE;
  const CreationScope scope(*reinterpret_cast<CPropertyPage*>(reinterpret_cast<PROPSHEETPAGE*>(lparam)->lParam));
  return DialogProcedure(window, message, wparam, lparam);
}

int CPropertySheet::DoModal() {
  // The first forms of the descriptions, the ones that every version of the common controls takes.
  std::vector<PROPSHEETPAGE_V1> descriptions(pages_.size());
  for (size_t index = 0; index < pages_.size(); ++index) {
    PROPSHEETPAGE_V1& description = descriptions[index];
    description.dwSize = sizeof description;
    description.hInstance = AfxGetInstanceHandle();
    description.pszTemplate = MAKEINTRESOURCE(pages_[index]->template_id());
    description.pfnDlgProc = CPropertyPage::PageProcedure;
    // The sheet only borrows the page, which must therefore outlive the modal loop.
    description.lParam = reinterpret_cast<LPARAM>(pages_[index]);
  }

  PROPSHEETHEADER header{};
  header.dwSize = PROPSHEETHEADER_V1_SIZE;
  header.dwFlags = PSH_PROPSHEETPAGE | PSH_NOAPPLYNOW | PSH_USECALLBACK;
  header.hwndParent = GetModalOwner();
  header.hInstance = AfxGetInstanceHandle();
  header.pszCaption = caption_.c_str();
  header.nPages = descriptions.size();
  header.ppsp = reinterpret_cast<const PROPSHEETPAGE*>(descriptions.data());
  header.pfnCallback = SheetCallback;

  const LibraryCall call;
  const HWND focus = GetFocus();
  const INT_PTR result = PropertySheet(&header);
  RestoreFocus(focus);
  // PropertySheet answers -1 on failure, which counts as cancelled, like 0.
  return result > 0 ? IDOK : IDCANCEL;
}

int CALLBACK CPropertySheet::SheetCallback(HWND window, UINT message, LPARAM) {
  if (message != PSCB_INITIALIZED) return 0;
  constexpr int kApplyButton = 12321;
  // Hidden buttons still answer their access keys, so these are disabled too. Both calls simply
  // fail for a button that the sheet lacks.
  for (const int id : {kApplyButton, IDHELP}) {
    ::EnableWindow(::GetDlgItem(window, id), false);
    ::ShowWindow(::GetDlgItem(window, id), SW_HIDE);
  }
  return 0;
}
