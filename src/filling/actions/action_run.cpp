/*
 * Runs a pressed button's actions in order, handing each to an ActionRun of its own, so go_on
 * starts as true for each action. The loop ends at the first action that stops the list or closes
 * the document. The status bar's text is read before the run and put back after it, whether or not
 * the list was completed.
 */
#include "filling/actions/action_run.h"

#include "filling/bars/frame_widgets.h"
#include "filling/bars/status_bar.h"
#include "filling/document/fill_document.h"
#include "framework/base/text.h"
#include "framework/documents/view.h"
#include "framework/windows/scopes.h"
#include "model/objects/buttons/action_button.h"
#include "model/objects/buttons/actions/action_list.h"
#include "resources/filling_ids.h"

namespace {

bool RunActions(ACTION_LIST& actions, FILLDOCUMENT& document, bool& keep_field) {
  const Watched<FDOCUMENT> open_document(&document);
  keep_field = true;
  for (BUTTON_ACTION& action : actions) {
    if (!(document.IsPlugInDocument() ? action.RunsInPlugIn() : action.RunsInFiller())) continue;
    ActionRun run(document, keep_field);
    action.Accept(run);
    if (!open_document) keep_field = false;  // The button and this list have gone with it.
    // go_on() reads only the ActionRun on this stack frame, so it can be asked even after the
    // document has gone.
    if (!run.go_on() || !open_document) return false;
  }
  return true;
}

}  // namespace

bool RunActionButton(FActionButton& button, FILLDOCUMENT& document, bool& keep_going) {
  button.SetPressed(false);
  const CWaitCursor wait;
  // The bar is watched because an action may close the document's window; then there is nothing to
  // restore.
  const Watched<QLStatusBar> status_bar(GetStatusBar(document.GetFirstView()));
  const std::string status = status_bar ? status_bar->GetWindowText() : std::string();
  const bool completed = RunActions(button.actions(), document, keep_going);
  if (status_bar) status_bar->SetWindowText(status);
  return completed;
}

void ActionRun::ShowProgress(const BUTTON_ACTION& action) const {
  if (QLStatusBar* status_bar = GetStatusBar(document_.GetFirstView())) {
    status_bar->SetWindowText(LoadText(IDS_ACTION_PROGRESS) + action.GetDisplayText(document_));
  }
}
