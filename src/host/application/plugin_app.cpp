/*
 * Starts the filler inside a browser and sends its addresses there, after MayLoadInPage has agreed
 * to them.
 */
#include "host/application/plugin_app.h"

#include "framework/windows/message_box.h"
#include "host/frames/hosted_frame.h"
#include "host/plugin/browser.h"
#include "host/plugin/plugin_document.h"
#include "host/plugin/url.h"
#include "resources/filling_ids.h"

bool FPlugInApp::InitInstance() {
  // CSheaf95App::InitInstance is bypassed, so no command line is parsed and neither the splash nor
  // StartUp runs.
  StartServices();
  return CWinApp::InitInstance();
}

void FPlugInApp::NavigateUrl(const std::string& url, CWnd* origin) {
  if (!origin) origin = GetMainWnd();
  auto* frame = origin ? dynamic_cast<CRQVFrameWnd*>(origin->GetTopLevelFrame()) : nullptr;
  if (!frame) return;
  const auto* form = dynamic_cast<const FPLUGINDOCUMENT*>(frame->GetActiveDocument());
  if (MayLoadInPage(url, form ? form->GetStreamUrl() : std::string())) {
    NPN_GetURL(frame->instance(), url.c_str(), kSamePage);
  } else {
    ShowMessage(IDS_ADDRESS_REFUSED);
  }
}
