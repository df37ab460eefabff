// What an action button does when it is pressed or edited.

#include "filling/actions/action_list.h"
#include "filling/actions/dialogs/action_button_dialog.h"
#include "filling/bars/frame_widgets.h"
#include "filling/bars/status_bar.h"
#include "filling/views/base_view.h"
#include "framework/windows/scopes.h"
#include "model/document/form_document.h"
#include "model/document/scripting_hooks.h"
#include "model/objects/buttons/action_button.h"

bool FActionButton::Run(FDOCUMENT& document, bool& keep_going) {
  SetPressed(false);
  const CWaitCursor wait;
  // The actions run between the two uses of the status bar, so it is tested again before the saved
  // text is put back. That happens whether or not the run completed.
  const Watched<QLStatusBar> status_bar(GetStatusBar(document.GetFirstView()));
  const std::string status = status_bar ? status_bar->GetWindowText() : std::string();
  const bool completed = actions().Run(document, keep_going);
  if (status_bar) status_bar->SetWindowText(status);
  return completed;
}

bool FActionButton::Edit(FDOCUMENT& document, ObjectView& view) {
  CActionButtonDlg dialog(document, *this, view.hwnd());
  // Cancelling returns before the button's action list is replaced or the document marked as
  // modified. After OK, list and printed flag are set first, so that the update and the redraw
  // find the new state.
  if (dialog.DoModal() != IDOK) return false;
  actions().Copy(dialog.actions());
  SetPrinted(dialog.printed());
  document.SetModifiedAndUpdate(true);
  Invalidate(&view);
  return true;
}

void FActionButton::FireClick(void* /*script_host*/) { SDKEnhValid(); }
