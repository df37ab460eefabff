#pragma once

// A frame inside the main frame that steps aside while one of its views opens the print preview, so that the preview
// takes over the main frame. It counts as a frame again once it is sent ID_PREVIEW_STARTED.
class StepAsideFrame {
 public:
  virtual void BeginPrintPreview() = 0;

 protected:
  ~StepAsideFrame() = default;
};
