#include "host/application/plugin_app.h"

#include "host/frames/hosted_frame.h"
#include "host/plugin/browser.h"

bool FPlugInApp::InitInstance() {
  StartServices();
  return CWinApp::InitInstance();
}

void FPlugInApp::NavigateUrl(const std::string& url, CWnd* origin) {
  if (!origin) origin = GetMainWnd();
  const auto* frame = origin ? dynamic_cast<CRQVFrameWnd*>(origin->GetTopLevelFrame()) : nullptr;
  if (frame) NPN_GetURL(frame->instance(), url.c_str(), kSamePage);
}
