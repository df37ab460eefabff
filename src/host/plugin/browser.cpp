#include "host/plugin/browser.h"

namespace {

const NPNetscapeFuncs* browser = nullptr;

}  // namespace

void SetBrowserFunctions(const NPNetscapeFuncs* functions) { browser = functions; }

bool BrowserHasNotification() { return browser && LOBYTE(browser->version) >= kPlugInInterfaceVersion; }

void* NPN_MemAlloc(uint32_t size) { return browser ? browser->memalloc(size) : nullptr; }

void NPN_MemFree(void* block) {
  if (browser) browser->memfree(block);
}

void* NPN_GetJavaEnv() { return browser && browser->getJavaEnv ? browser->getJavaEnv() : nullptr; }

std::string NPN_UserAgent(NPP instance) {
  const char* agent = browser && instance ? browser->uagent(instance) : nullptr;
  return agent ? agent : "";
}

NPError NPN_GetURL(NPP instance, const char* url, const char* target) {
  if (!browser || !instance) return NPERR_INVALID_INSTANCE_ERROR;
  return browser->geturl(instance, url, target);
}

NPError NPN_PostURLNotify(NPP instance, const char* url, const char* target, uint32_t length, const char* buffer,
                          bool is_file, void* notify_data) {
  if (!browser || !instance) return NPERR_INVALID_INSTANCE_ERROR;
  if (!BrowserHasNotification()) return NPERR_INCOMPATIBLE_VERSION_ERROR;
  return browser->posturlnotify(instance, url, target, length, buffer, is_file, notify_data);
}
