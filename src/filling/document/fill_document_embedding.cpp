// A filled form inside another application's document. The container stores the values with the form.

#include "filling/document/fill_document.h"
#include "framework/documents/application.h"
#include "framework/ole/server/ole_in_place_frame.h"
#include "links/database/record_controller.h"
#include "resources/command_ids.h"

// Keeps the field values up to date in a container's storage: updating, saving and deactivating
// all go through OnUpdateDocument, which writes the values into the form's stream. Showing the
// document posts a command, handled only after the current call has returned.
void FILLDOCUMENT::OnOpenEmbedding(IStorage& storage) {
  FDOCUMENT::OnOpenEmbedding(storage);
  SetModifiedFlag();
}

bool FILLDOCUMENT::OnUpdateDocument() {
  const bool saved = SaveFieldValues();
  UpdateAllItems();
  return saved;
}

void FILLDOCUMENT::OnSaveEmbedding(IStorage& storage) {
  OnUpdateDocument();
  FDOCUMENT::OnSaveEmbedding(storage);
}

void FILLDOCUMENT::OnDeactivate() {
  OnUpdateDocument();
  // Dropped only after the values are saved, because saving notifies scripts through the
  // controller.
  record_controller_.reset();
  FDOCUMENT::OnDeactivate();
}

void FILLDOCUMENT::OnShowDocument(bool show) {
  if (CWnd* main_window = AfxGetMainWnd(); show && main_window) main_window->PostMessage(WM_COMMAND, ID_FORM_OPENED);
  FDOCUMENT::OnShowDocument(show);
}

COleIPFrameWnd* FILLDOCUMENT::CreateInPlaceFrame(HWND parent) {
  COleIPFrameWnd* frame = FDOCUMENT::CreateInPlaceFrame(parent);
  if (frame) frame->PostMessage(WM_COMMAND, ID_FORM_OPENED);
  return frame;
}

void FILLDOCUMENT::OnFrameWindowActivate(bool activate) {
  FDOCUMENT::OnFrameWindowActivate(activate);
  // Makes the controller again after a deactivation; while one exists, nothing is repeated.
  if (activate && !record_controller_ && CreateRecordController(false)) record_controller_->OnFormOpened();
}
