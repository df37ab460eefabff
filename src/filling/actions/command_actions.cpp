#include "filling/actions/command_actions.h"

#include "filling/document/fill_document.h"
#include "framework/base/text.h"
#include "framework/documents/frame_window.h"
#include "resources/command_ids.h"
#include "resources/filling_ids.h"

std::string PRINT_ACTION::GetDisplayText(const FDOCUMENT&) const { return LoadText(IDS_ACTION_PRINT); }

bool PRINT_ACTION::Execute(FDOCUMENT& document, bool&) {
  ShowActionProgress(document);
  if (CView* view = document.GetFirstView()) view->SendMessage(WM_COMMAND, ID_PRINT_DIRECT);
  return true;
}

std::string CLOSE_ACTION::GetDisplayText(const FDOCUMENT&) const { return LoadText(IDS_ACTION_CLOSE); }

bool CLOSE_ACTION::Execute(FDOCUMENT& document, bool& keep_field) {
  ShowActionProgress(document);
  keep_field = false;
  if (document.SaveModified()) {
    document.OnCloseDocument();
  } else if (auto* filler = dynamic_cast<FILLDOCUMENT*>(&document)) {
    filler->ResumeFilling();  // The press has left no field current.
  }
  return false;
}

std::string INITFIELDS_ACTION::GetDisplayText(const FDOCUMENT&) const { return LoadText(IDS_ACTION_INIT_FIELDS); }

bool INITFIELDS_ACTION::Execute(FDOCUMENT& document, bool&) {
  ShowActionProgress(document);
  // Not to the main window: in the browser that may be another form's frame.
  if (CFrameWnd* frame = document.GetFirstFrame()) frame->PostMessage(WM_COMMAND, ID_CLEAR_VALUES);
  return true;
}

std::string VALIDATE_ACTION::GetDisplayText(const FDOCUMENT&) const { return LoadText(IDS_ACTION_VALIDATE); }

bool VALIDATE_ACTION::Execute(FDOCUMENT& document, bool& keep_field) {
  ShowActionProgress(document);
  if (document.ValidateFields(true, true)) return true;
  keep_field = false;  // The invalid field has become current.
  return false;
}

std::string ATTACHFILE_ACTION::GetDisplayText(const FDOCUMENT&) const { return LoadText(IDS_ACTION_ATTACH_FILE); }

bool ATTACHFILE_ACTION::Execute(FDOCUMENT& document, bool&) {
  if (CFrameWnd* frame = document.GetFirstFrame()) frame->SendMessage(WM_COMMAND, ID_ATTACH_FILE);
  return true;
}
