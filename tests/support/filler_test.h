#pragma once

#include <gmock/gmock.h>

#include <string>

#include "filling/document/fill_document.h"
#include "filling/views/fill_view.h"
#include "framework/documents/frame_window.h"
#include "host/application/filler_app.h"
#include "sample/form_builder.h"
#include "support/dialogs.h"
#include "support/files.h"
#include "support/input.h"

// The stand-alone filler at its smallest: an application whose forms open in plain frames. The test's folder is both
// its forms folder and its data folder. What is still open when the test ends is closed without saving.
class FillerTest : public testing::Test {
 protected:
  explicit FillerTest(const CRuntimeClass* frame_class = RuntimeClass<CFrameWnd>());
  ~FillerTest() override;

  // Saves `form_` at `form_path_` and opens it.
  FILLDOCUMENT& OpenForm();
  FILLDOCUMENT* Open(const std::string& path);  // Null on failure.

  FFILLVIEW& view() const { return *document_->GetFormView(); }
  void SendCommand(UINT id);
  DATATYPE& Value(const std::string& field_name) const;
  std::string TextOf(const std::string& field_name) const { return Value(field_name).GetValueText(); }

  TemporaryFolder folder_;
  const std::string form_path_ = folder_ / "order.vlm";
  FFillerApp app_;
  FormBuilder form_;
  Watched<FILLDOCUMENT> document_;  // The one opened last.
};
