#pragma once

#include <string>

#include "browser/picture.h"
#include "host/application/plugin_app.h"
#include "support/files.h"
#include "support/import_patch.h"

// The plug-in's application, running inside this program with nobody at the screen: every message is answered at once
// with OK or Yes, every dialog is cancelled, no setting is kept, and no mail library or other program can be started.
class Sandbox {
 public:
  Sandbox();
  ~Sandbox();

  const TemporaryFolder& folder() const { return folder_; }
  HWND window() const { return window_; }
  const Picture& canvas() const { return canvas_; }

 private:
  const HMODULE program_ = GetModuleHandle(nullptr);
  const ImportPatch patches_[9];
  const TemporaryFolder folder_;
  const Picture canvas_{{820, 700}};
  FPlugInModuleApp application_;
  HWND window_;
};

// Ends the program as a crash does.
[[noreturn]] void ReportFault(const std::string& what);
