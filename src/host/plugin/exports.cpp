// What only the library has: its application object and the three entries that the browser looks up by name.
//
// The application starts in NP_Initialize and ends in NP_Shutdown. It loads libraries and asks for fonts and printers,
// none of which may be done while the system's loader holds its lock.

#include <utility>

#include "framework/base/library_call.h"
#include "framework/base/module.h"
#include "host/application/plugin_app.h"
#include "host/plugin/browser.h"
#include "host/plugin/plugin_functions.h"

namespace {

FPlugInModuleApp application;
bool started = false;
bool wanted = false;
NPPluginFuncs* plugin_functions = nullptr;

void EndApplication() {
  if (!wanted && std::exchange(started, false)) application.ExitInstance();
}

bool StartApplication() {
  if (std::exchange(started, true)) return wanted = true;
  wanted = GuardedCall([] { return application.InitInstance(); }, false);
  GuardedCall(EndApplication);
  return wanted;
}

}  // namespace

NPError WINAPI NP_GetEntryPoints(NPPluginFuncs* functions) {
  if (!functions) return NPERR_INVALID_FUNCTABLE_ERROR;
  FillPlugInFunctions(*functions);
  plugin_functions = functions;
  return NPERR_NO_ERROR;
}

NPError WINAPI NP_Initialize(NPNetscapeFuncs* browser) {
  if (!browser) return NPERR_INVALID_FUNCTABLE_ERROR;
  SetBrowserFunctions(browser);
  if (HIBYTE(browser->version) > HIBYTE(kPlugInInterfaceVersion)) return NPERR_INCOMPATIBLE_VERSION_ERROR;
  if (plugin_functions && BrowserHasNotification()) FillOptionalPlugInFunctions(*plugin_functions);
  return StartApplication() ? NPERR_NO_ERROR : NPERR_GENERIC_ERROR;
}

NPError WINAPI NP_Shutdown() {
  SetBrowserFunctions(nullptr);
  plugin_functions = nullptr;
  wanted = false;
  GuardedCall([] { AfterLibraryCall(EndApplication); });

  // The browser is about to unload code that a modal loop has yet to return to, or that a window will still call.
  if (LibraryCall::depth() > 0 || ServesAnyWindow()) GuardedCall([] { LoadLibrary(GetModulePath().c_str()); });
  return NPERR_NO_ERROR;
}

// For a host that unloads the library, or ends, without NP_Shutdown.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* process_is_ending) {
  if (reason != DLL_PROCESS_DETACH || !started) return TRUE;
  wanted = false;
  if (process_is_ending) {
    GuardedCall([] { application.SaveSettings(); });
  } else {
    GuardedCall(EndApplication);
  }
  return TRUE;
}
