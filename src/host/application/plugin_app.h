#pragma once

#include "host/application/filler_app.h"

// The filler inside a browser: it starts without windows or templates, and navigates through the browser.
class FPlugInApp : public FFillerApp {
 public:
  bool InitInstance() override;
  bool IsStandAloneApplication() const override { return false; }
  bool ShowsSplash() const override { return false; }
  void NavigateUrl(const std::string& url, CWnd* origin) override;
};

// The class of the library's one application object.
class FPlugInModuleApp final : public FPlugInApp {};
