#include "framework/windows/dialog.h"

#include "framework/base/library_call.h"
#include "framework/base/module.h"
#include "framework/windows/message_box.h"

int CDialog::DoModal() {
  const LibraryCall call;
  const HWND focus = GetFocus();
  const CreationScope scope(*this);
  const INT_PTR result =
      DialogBoxParam(AfxGetInstanceHandle(), MAKEINTRESOURCE(template_id_), GetModalOwner(parent_), DialogProcedure, 0);
  RestoreFocus(focus);
  return result > 0 ? static_cast<int>(result) : IDCANCEL;
}

bool CDialog::CreateModeless() {
  const CreationScope scope(*this);
  return CreateDialogParam(AfxGetInstanceHandle(), MAKEINTRESOURCE(template_id_), parent_ ? parent_ : GetModalOwner(),
                           DialogProcedure, 0);
}

void CDialog::EndDialog(int result) {
  if (hwnd()) ::EndDialog(hwnd(), result);
}

const MessageMap& CDialog::GetMessageMap() const {
  static const MessageMap map = CWnd::GetMessageMap().With({
      on::Command(IDOK, &CDialog::OnOK),
      on::Command(IDCANCEL, &CDialog::OnCancel),
  });
  return map;
}

INT_PTR CALLBACK CDialog::DialogProcedure(HWND window, UINT message, WPARAM, LPARAM) {
  if (message != WM_INITDIALOG) return FALSE;
  return GuardedCall(
      [&] {
        auto* dialog = dynamic_cast<CDialog*>(ClaimWindow(window));
        if (!dialog) return true;
        if (!(dialog->GetStyle() & WS_CHILD)) dialog->CenterWindow();
        return dialog->OnInitDialog();
      },
      true);
}
