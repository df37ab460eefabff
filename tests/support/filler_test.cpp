/*
 * Runs the filler application inside a test. The constructor registers the form template and
 * points both folders at the test's own, Open loads a file and remembers its document, and the
 * other helpers work on that document, so a form must be open before they are called.
 */
#include "support/filler_test.h"

#include "framework/documents/frame_window.h"
#include "model/objects/field/field.h"
#include "resources/application_ids.h"

FillerTest::FillerTest(const CRuntimeClass* frame_class) {
  app_.AddDocTemplate(std::make_unique<CDocTemplate>(IDR_FORM_TYPE, RuntimeClass<FILLDOCUMENT>(), frame_class,
                                                     RuntimeClass<FFILLVIEW>()));
  GetFormsFolder() = GetDataFolder() = folder_.path();
}

FillerTest::~FillerTest() {
  // This must come before the documents close, since closing a changed one may ask whether to save
  // it.
  AllowMessages(IDNO);
  app_.SetMainWnd(nullptr);
  app_.CloseAllDocuments();
  GetFormsFolder().clear();
  GetDataFolder().clear();
}

FILLDOCUMENT& FillerTest::OpenForm() {
  form_.Save(form_path_);
  if (!Open(form_path_)) throw std::runtime_error("The form did not open.");
  return *document_;
}

FILLDOCUMENT* FillerTest::Open(const std::string& path) {
  app_.SetMainWnd(nullptr);  // The new frame takes its place.
  document_ = dynamic_cast<FILLDOCUMENT*>(app_.OpenDocumentFile(path));
  if (document_) SetForegroundWindow(app_.GetMainWnd()->hwnd());
  PumpMessages();
  return document_;
}

void FillerTest::SendCommand(UINT id) {
  // SendMessage returns once the command is handled; pumping then deals with whatever the command
  // posted.
  view().GetParentFrame()->SendMessage(WM_COMMAND, id);
  PumpMessages();
}

DATATYPE& FillerTest::Value(const std::string& field_name) const {
  const FFIELD* field = document_->FindFillOrderFieldByName(field_name);
  if (!field) throw std::runtime_error("No field is called " + field_name);
  return *field->GetDataType();
}
