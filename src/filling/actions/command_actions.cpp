// Running the actions that have no parameters.

#include "model/objects/buttons/actions/command_actions.h"

#include "filling/actions/action_run.h"
#include "filling/document/fill_document.h"
#include "framework/documents/frame_window.h"
#include "resources/command_ids.h"

void ActionRun::Visit(PRINT_ACTION& action) {
  ShowProgress(action);
  if (CView* view = document_.GetFirstView()) view->SendMessage(WM_COMMAND, ID_PRINT_DIRECT);
}

void ActionRun::Visit(CLOSE_ACTION& action) {
  ShowProgress(action);
  keep_field_ = false;
  go_on_ = false;
  if (document_.SaveModified()) {
    document_.OnCloseDocument();
  } else {
    document_.ResumeFilling();  // The press has left no field current.
  }
}

void ActionRun::Visit(INITFIELDS_ACTION& action) {
  ShowProgress(action);
  // Not to the main window: in the browser that may be another form's frame.
  if (CFrameWnd* frame = document_.GetFirstFrame()) frame->PostMessage(WM_COMMAND, ID_CLEAR_VALUES);
}

void ActionRun::Visit(VALIDATE_ACTION& action) {
  ShowProgress(action);
  if (document_.ValidateFields(true, true)) return;
  keep_field_ = false;  // The invalid field has become current.
  go_on_ = false;
}

void ActionRun::Visit(ATTACHFILE_ACTION&) {
  if (CFrameWnd* frame = document_.GetFirstFrame()) frame->SendMessage(WM_COMMAND, ID_ATTACH_FILE);
}
